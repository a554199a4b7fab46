#include "ui/pages/Page_GameOver.h"

#include "utility/NotBuilt.h"

void Page_GameOver::Init() { NotBuilt("Page_GameOver::Init"); }

void Page_GameOver::OnBtnBackClicked() { NotBuilt("Page_GameOver::OnBtnBackClicked"); }

void Page_GameOver::OnBtnContinueClicked() { NotBuilt("Page_GameOver::OnBtnContinueClicked"); }

void Page_GameOver::BackToTitle() { NotBuilt("Page_GameOver::BackToTitle"); }

std::pair<std::string, bool> Page_GameOver::ContinueGateOf(const std::string&) {
    NotBuilt("Page_GameOver::ContinueGateOf");
    return std::pair<std::string, bool>{};
}
