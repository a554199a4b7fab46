#pragma once
// The page that swaps a magic chip lying on the ground for one she carries. Only what the item card asks of it
// is here so far.
#include <functional>

#include "ui/PageBase.h"

class Page_MChipsChange : public ContentPage {
public:
    // Runs once the swap is done or given up.
    std::function<void()> OnChangeFinished;
};
