#pragma once
// The world map page. Only what the battle page asks of it is here so far.
#include "ui/PageBase.h"

class Page_MaxMap : public ContentPage {
public:
    // True while the map shows.
    static inline bool IsShow = false;
};
