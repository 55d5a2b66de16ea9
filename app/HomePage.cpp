#include "HomePage.h"

#include "Addresses.h"
#include "Desktop.h"

void OpenHomePageAtRandom() {
    // A whole number from 1 to 100; the page opens on one of them.
    const int draw = randomBelow(100) + 1;
    if (draw == 7) {
        shell().openWebPage(HomePageAddress());
    }
}
