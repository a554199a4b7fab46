/*
 * Turns the backdrop off and loads the opening scene in Init, then turns the backdrop on again in
 * Free.
 */
#include "ui/pages/ArchiveSlots.h"
#include "utility/ZkrvResource.h"

void Page_StartOP::Init() {
    ContentPage::Init();
    archivepages::SetBackdrop(false);
    ZkrvResource::LoadScene("startop");
}

void Page_StartOP::Free() {
    ContentPage::Free();
    archivepages::SetBackdrop(true);
}

void Page_StartOP::OnFrame() {
    if (archivepages::BackPressed()) Close();
}

void Page_StartOP::Close() { archivepages::CloseUnlessLast(); }
