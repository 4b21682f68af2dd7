#include "KyrITlvPDFExportData.h"

const KyrIID IID_KyrITlvPDFExportData = {0x7c41e2a0, 0x3b19, 0x4d62, {0x8e, 0x05, 0x2a, 0x6f, 0x91, 0xd4, 0x0b, 0x73}};
KyrImplementInterface(KyrITlvPDFExportData, IID_KyrITlvPDFExportData);
