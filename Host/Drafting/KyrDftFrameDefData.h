// A text frame a drafting standard defines: its name, type, a second integer, six dimensions d1 to d6 and a
// last integer. A component: freed by its last release.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrUnicodeString.h"

class KyrDftFrameDefData : public KyrBaseUnknown {
    KyrDeclareClass;

public:
    KyrDftFrameDefData(const KyrUnicodeString& name, int type, int second, const double dimensions[6], int last);

    const KyrUnicodeString& GetName() const { return _name; }
    int GetType() const { return _type; }
    // The type, the second integer and d1 to d6, in this order.
    void GetData(int& type, int& second, double dimensions[6]) const;
    int GetLast() const { return _last; }

private:
    KyrUnicodeString _name;
    int _type;
    int _second;
    double _dimensions[6];
    int _last;
};
