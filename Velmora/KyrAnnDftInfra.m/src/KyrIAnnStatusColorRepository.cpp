#include "KyrIAnnStatusColorRepositories.h"

const KyrIID IID_KyrIAnnStatusColorRepository = {
    0x5e1d0201, 0x2816, 0x4b01, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x28, 0x17, 0x01}};
KyrImplementInterface(KyrIAnnStatusColorRepository, IID_KyrIAnnStatusColorRepository);

const KyrIID IID_KyrIAnnStatusColorRepositories = {
    0x5e1d0201, 0x2816, 0x4b02, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x28, 0x17, 0x02}};
KyrImplementInterface(KyrIAnnStatusColorRepositories, IID_KyrIAnnStatusColorRepositories);
