#pragma once

/// From now on SIGINT and SIGTERM only ask the program to quit, and break off a read that is waiting; a closed pipe
/// fails the write to it and no more.
void CatchQuitSignals();
bool WasQuitSignalled();
