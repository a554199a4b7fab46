#include "ui/pages/Page_Resurrection.h"

#include "utility/NotBuilt.h"

void Page_Resurrection::Init() { NotBuilt("Page_Resurrection::Init"); }

void Page_Resurrection::Free() { NotBuilt("Page_Resurrection::Free"); }

void Page_Resurrection::OnFrame() { NotBuilt("Page_Resurrection::OnFrame"); }

void Page_Resurrection::PageClose(int) { NotBuilt("Page_Resurrection::PageClose"); }

void Page_Resurrection::OnBackClicked() { NotBuilt("Page_Resurrection::OnBackClicked"); }

void Page_Resurrection::OnCoinClicked() { NotBuilt("Page_Resurrection::OnCoinClicked"); }

void Page_Resurrection::OnAdvertClicked() { NotBuilt("Page_Resurrection::OnAdvertClicked"); }

void Page_Resurrection::OnAdvertAnswered(bool) { NotBuilt("Page_Resurrection::OnAdvertAnswered"); }
