#pragma once

/// From now on SIGINT and SIGTERM only ask the program to quit, and break off a read that is waiting; a closed pipe
/// or a limit on file sizes fails the write and no more.
void CatchQuitSignals();
bool WasQuitSignalled();
/// SIGINT and SIGTERM end the program again.
void ReleaseQuitSignals();
