// A bag of items as an element of a view: the view it was made for.
#pragma once
#include "KyrIDrwEltInView.h"
#include "KyrMetaClass.h"

class KyrEDrwBagOfItemsEltInView : public KyrIDrwEltInView {
    KyrDeclareClass;

public:
    // The bag's reference view as a view; null (reported) when the element is no bag, null when the bag has no
    // view.
    KyrIView_var GetView() override;
};
