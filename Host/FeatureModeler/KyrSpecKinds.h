// Kind codes of feature attributes and early-object slots.
#pragma once

enum KyrSpecKind {
    KyrSpecKindNone = 0,
    KyrSpecKindDouble = 7,
    KyrSpecKindOctet = 8,        // feature attribute of octets
    KyrSpecKindEarlyOctet = 10,  // early-object octet slot
    KyrSpecKindParameter = 11,   // knowledge parameter, held as a component
    KyrSpecKindString = 18,
    KyrSpecKindLink = 23,
    KyrSpecKindList = 25,
    KyrSpecKindComponent = 26,
    KyrSpecKindInteger = 28
};
