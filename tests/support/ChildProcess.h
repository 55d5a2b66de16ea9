#pragma once

#include <functional>

// Runs the body in a forked child and gives its exit code, or -1 when the child did not exit
// (a signal ended it), so a limit, a signal or a change of user stays inside the child. The
// body must report through its exit code: a test assertion in the child reaches nobody.
int inChild(const std::function<int()>& body);

// The exit code of a child that was to run as "nobody" but could not become that user.
constexpr int CouldNotBecomeNobody = 77;

// As inChild, and when the tests run as root (CI does) the child first becomes the user "nobody",
// without root's groups: permission bits stop nobody who runs as root. The files the body uses
// must be reachable by that user.
int inChildAsNobody(const std::function<int()>& body);
