/*
 * Gives the build's string macros to the program as QString values.
 */
#include "Addresses.h"

QString HomePageAddress() {
    return QStringLiteral(QUORVANE_HOME_PAGE);
}
QString ContactPageAddress() {
    return QStringLiteral(QUORVANE_CONTACT_PAGE);
}
QString SupportAddress() {
    return QStringLiteral(QUORVANE_SUPPORT_ADDRESS);
}
