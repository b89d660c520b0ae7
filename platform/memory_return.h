#pragma once
// Memory that the program has freed stays with the allocator, which keeps
// the pages for the next request: after a large text is let go, the process
// would go on holding tens of megabytes it no longer uses. This hands the
// free pages back to the system. It costs a walk over the allocator's free
// lists, so it is for the end of something large, not for every free.
void ReturnFreedMemory();
