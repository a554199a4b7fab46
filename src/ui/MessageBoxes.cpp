/*
 * Gives the dialog and hint boxes their bodies: whichever call arrives, its arguments go unread
 * and its own name goes to NotBuilt.
 */
#include "ui/DialogBoxWindow.h"
#include "ui/HintBoxWindow.h"
#include "utility/NotBuilt.h"

void DialogBoxWindow::Show(const std::string&, const std::string&, const std::string&, float, float, Handler, Handler,
                           std::vector<std::any>) {
    NotBuilt("DialogBoxWindow::Show");
}
void DialogBoxWindow::Hide() { NotBuilt("DialogBoxWindow::Hide"); }
void HintBoxWindow::Show(const std::string&, bool) { NotBuilt("HintBoxWindow::Show"); }
