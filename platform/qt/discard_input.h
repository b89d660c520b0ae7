#pragma once
// Key presses, clicks and close requests that the user made while a
// computation held the program wait in the queue, because nothing reads it
// meanwhile. Delivered once the computation has ended, they would act on the
// windows it gave back (a "&Continua" clicked in the middle of a fit would
// close its result at once). The computation's end discards them instead,
// and handles every other pending event as usual.
void DiscardQueuedUserInput();
