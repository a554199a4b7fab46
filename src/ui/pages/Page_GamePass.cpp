/*
 * Checks for a key press each frame and opens Page_Main.
 */
#include "ui/pages/Page_GamePass.h"

#include "engine/input/Input.h"
#include "ui/Front/FrontPageKit.h"

void Page_GamePass::OnFrame() {
    if (zn::Input::AnyKeyDown()) FrontPageKit::ShowPage("Page_Main", true);
}
