/*
 * Defines the identifier that stands for the element-in-view interface.
 */
#include "KyrIDftElementInView.h"

const KyrIID IID_KyrIDftElementInView = {0x5e1d0572, 0x0057, 0x4a57, {0x8c, 0x21, 0x57, 0x00, 0x00, 0x57, 0x00, 0x02}};
KyrImplementInterface(KyrIDftElementInView, IID_KyrIDftElementInView);
