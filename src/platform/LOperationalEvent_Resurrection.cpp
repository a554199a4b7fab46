/*
 * Each resurrection-page report here passes its own qualified name to NotBuilt and sends no event
 * itself.
 */
#include "platform/LOperationalEvent.h"
#include "utility/NotBuilt.h"

void LOperationalEvent::OpenResurrection() { NotBuilt("LOperationalEvent::OpenResurrection"); }

void LOperationalEvent::ClickPlayAdButton() { NotBuilt("LOperationalEvent::ClickPlayAdButton"); }

void LOperationalEvent::AdResurrectionSuccess() { NotBuilt("LOperationalEvent::AdResurrectionSuccess"); }
