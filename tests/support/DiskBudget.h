#pragma once

/// The environment's variable that holds a program started by the tests to a budget of a folder: "BYTES:FOLDER".
#define ZORBEL_DISK_BUDGET "ZORBEL_DISK_BUDGET"

extern "C" {
/// Holds the files below `folder` to `bytes` from now on, in this process and the children it forks; no budget at all
/// for a null folder or no bytes.
void zorbel_set_disk_budget(const char* folder, unsigned long long bytes);
}
