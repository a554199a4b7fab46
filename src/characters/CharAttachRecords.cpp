#include "characters/CharAttachRecords.h"

#include "utility/NotBuilt.h"

bool EffectInfo::IsCurrent() const {
    NotBuilt("EffectInfo::IsCurrent");
    return false;
}

bool SoundInfo::IsCurrent() const {
    NotBuilt("SoundInfo::IsCurrent");
    return false;
}

bool SummonEntry::IsCurrent() const {
    NotBuilt("SummonEntry::IsCurrent");
    return false;
}
