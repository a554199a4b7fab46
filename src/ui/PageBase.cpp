/*
 * Looks the UI root up afresh through AppUI's shared instance.
 */
#include "ui/PageBase.h"

#include "ui/AppUI.h"

AppUI* PageBase::UI() const { return AppUI::Instance.Get(); }
