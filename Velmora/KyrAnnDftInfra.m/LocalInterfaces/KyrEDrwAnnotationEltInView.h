// The view a drafting annotation, arrow, leader, dimension, dimension system or callout belongs to: the first
// view among the feature and its fathers, views of kind 14 not counted.
#pragma once
#include "KyrIDrwEltInView.h"

class KyrEDrwAnnotationEltInView : public KyrIDrwEltInView {
    KyrDeclareClass;

public:
    KyrIView_var GetView() override;
};
