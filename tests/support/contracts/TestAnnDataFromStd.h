// The annotation data of a drafting standard that holds none: every drawing's standard ("DrwStandard") answers
// KyrIDftAnnDataFromStd, as a host's standard does, with 0x40201 (no data) for every identifier.
#pragma once

void AttachEmptyAnnotationData();
