#pragma once
// What a file is besides its bytes: owner, group, permission bits, ACL and
// extended attributes. A replacement that is renamed over a file must carry
// all of them, or the save would quietly hand another user's file to this
// one, widen or narrow who may read it, or drop its labels.
#include <sys/stat.h>

// Gives the file open at to the owner, group, mode and extended attributes
// (the access ACL among them) of the file open at from, whose fstat is
// original. False when the system does not permit one of them: the file
// cannot then be replaced without changing what it is.
bool CarryOverAttributes(int from, int to, const struct stat& original);
