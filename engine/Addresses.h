#pragma once

#include <QString>

// The maker's addresses; the build may override them (see the top-level CMakeLists.txt).
QString HomePageAddress();
QString ContactPageAddress();
QString SupportAddress();
