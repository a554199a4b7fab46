#include "utility/NotBuilt.h"
#include "world/SharedBattleCtr.h"

void SharedBattleCtr::ToggleConsole() { NotBuilt("SharedBattleCtr::ToggleConsole"); }

void SharedBattleCtr::OpenPlayerPage() { NotBuilt("SharedBattleCtr::OpenPlayerPage"); }

void SharedBattleCtr::CountZintelTime() { NotBuilt("SharedBattleCtr::CountZintelTime"); }

void SharedBattleCtr::AutoSave() { NotBuilt("SharedBattleCtr::AutoSave"); }

void SharedBattleCtr::RecordFarthestBlock() { NotBuilt("SharedBattleCtr::RecordFarthestBlock"); }

void SharedBattleCtr::ApplyTimeScale() { NotBuilt("SharedBattleCtr::ApplyTimeScale"); }

void SharedBattleCtr::CountDownTimeChange() { NotBuilt("SharedBattleCtr::CountDownTimeChange"); }

void SharedBattleCtr::CountDownFixWait() { NotBuilt("SharedBattleCtr::CountDownFixWait"); }
