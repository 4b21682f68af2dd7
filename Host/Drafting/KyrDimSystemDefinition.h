// The definition of a dimension system as a host command hands it over: the system type (0 basic, 1 chained,
// 2 stacked, 3 cumulated, 4 symmetric) and the settings the command gives. A getter of a setting the
// definition does not hold answers E_FAIL and leaves its output as it was.
#pragma once
#include <optional>

#include "KyrBaseUnknown.h"

class KyrDimSystemDefinition {
public:
    explicit KyrDimSystemDefinition(int systemType = 0) : _type(systemType) {}

    int GetSystemType() const { return _type; }
    void SetSystemType(int type) { _type = type; }

    HRESULT GetOffsetMode(int& mode) const { return Get(_offsetMode, mode); }
    HRESULT GetValueOffset(double& offset) const { return Get(_valueOffset, offset); }
    HRESULT GetValueAlignmentMode(int& mode) const { return Get(_alignmentMode, mode); }
    HRESULT GetValueAlignmentOffset(double& offset) const { return Get(_alignmentOffset, offset); }
    HRESULT GetAutoFunnelMode(int& mode) const { return Get(_funnelMode, mode); }

    void SetOffsetMode(int mode) { _offsetMode = mode; }
    void SetValueOffset(double offset) { _valueOffset = offset; }
    void SetValueAlignmentMode(int mode) { _alignmentMode = mode; }
    void SetValueAlignmentOffset(double offset) { _alignmentOffset = offset; }
    void SetAutoFunnelMode(int mode) { _funnelMode = mode; }

private:
    template <class T>
    static HRESULT Get(const std::optional<T>& held, T& value) {
        if (!held) return E_FAIL;
        value = *held;
        return S_OK;
    }

    int _type;
    std::optional<int> _offsetMode, _alignmentMode, _funnelMode;
    std::optional<double> _valueOffset, _alignmentOffset;
};
