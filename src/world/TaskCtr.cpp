#include "world/TaskCtr.h"
#include "utility/NotBuilt.h"

void TaskCtr::OnFirstFrame() { NotBuilt("TaskCtr::OnFirstFrame"); }

void TaskCtr::OnFrame() { NotBuilt("TaskCtr::OnFrame"); }

void TaskCtr::TaskListener() { NotBuilt("TaskCtr::TaskListener"); }
