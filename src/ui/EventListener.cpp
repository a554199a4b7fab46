/*
 * Passes a click on to a copied handler, which may therefore replace OnClick.
 */
#include "ui/EventListener.h"

void ButtonClickListener::OnClicked() {
    if (!OnClick) return;
    auto handler = OnClick;
    handler(Owner());
}
