// The drafting extension found on a constraint-modeler dimension math: the application dimension (a drafting
// dimension or knowledge parameter) the generated dimension stands for, a description and an identifier. Its
// class name tells its readers the dimension is no constraint of the model.
#pragma once
#include <memory>

#include "KyrDimMathExt.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

class KyrDimMath;

class KyrDimMathDftDim : public KyrDimMathExt {
public:
    KyrDimMathDftDim(KyrBaseUnknown* appDimension, KyrUnicodeString description);
    KyrDimMathDftDim(const KyrDimMathDftDim& other) = default;
    KyrDimMathDftDim& operator=(const KyrDimMathDftDim&) = delete;
    ~KyrDimMathDftDim() override = default;

    void Copy(KyrDimMathExt*& target) const override;
    const char* IsA() const override;
    int IsAKindOf(const char* name) const override;
    static const char* ClassName();
    // The drafting extension the math carries, told by its class name (the text ClassName answers): a copy the
    // caller owns, null when the math carries none or another class's.
    static std::unique_ptr<KyrDimMathDftDim> Of(const KyrDimMath& math);

    // Always S_OK; the output is null when no application dimension is stored.
    HRESULT GetAppDimension(KyrBaseUnknown_var& dimension) const;
    void SetAppDimension(KyrBaseUnknown* dimension) { _appDimension = dimension; }
    KyrUnicodeString GetDescription() const { return _description; }
    KyrUnicodeString GetIdentifier() const { return _identifier; }
    void SetDescription(KyrUnicodeString description) { _description = std::move(description); }
    void SetIdentifier(KyrUnicodeString identifier) { _identifier = std::move(identifier); }

private:
    KyrBaseUnknown_var _appDimension;
    KyrUnicodeString _description, _identifier;
};
