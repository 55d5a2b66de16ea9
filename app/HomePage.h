#pragma once

// At about one start in a hundred, opens the maker's home page in the default web browser,
// through the shell and without waiting for it.
void OpenHomePageAtRandom();
