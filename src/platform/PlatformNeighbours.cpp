/*
 * Gives the operational-event and statistics calls bodies that do no reporting: each ignores its
 * arguments and hands its own qualified name to NotBuilt, so a call still names itself.
 * PlatformSdk reaches two of them, OpenPay at the end of a purchase request and AdLoadComplated
 * when an advert has loaded.
 */
#include "platform/LAntiAddictionSystem.h"
#include "platform/LOperationalEvent.h"
#include "platform/StatManager.h"
#include "utility/NotBuilt.h"

void LOperationalEvent::LoginIn(bool) { NotBuilt("LOperationalEvent::LoginIn"); }
void LOperationalEvent::LoginOut() { NotBuilt("LOperationalEvent::LoginOut"); }
void LOperationalEvent::Pay(int, const std::string&) { NotBuilt("LOperationalEvent::Pay"); }
void LOperationalEvent::Regist() { NotBuilt("LOperationalEvent::Regist"); }
void LOperationalEvent::OpenPay(const std::string&) { NotBuilt("LOperationalEvent::OpenPay"); }
void LOperationalEvent::AdLoadComplated() { NotBuilt("LOperationalEvent::AdLoadComplated"); }
void LOperationalEvent::GoZintel() { NotBuilt("LOperationalEvent::GoZintel"); }
void StatManager::SetStringStat(const std::string&, const std::string&, const std::string&) {
    NotBuilt("StatManager::SetStringStat");
}
void StatManager::SetIntStat(const std::string&, int, const std::string&) { NotBuilt("StatManager::SetIntStat"); }
