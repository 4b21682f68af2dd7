// A display context: the line thicknesses it draws with. By default the display's table (KyrGetMMThickness);
// a test may give a context its own table.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

class KyrVizDisplayContext {
public:
    KyrVizDisplayContext() = default;
    explicit KyrVizDisplayContext(std::vector<float> thicknesses) : _thicknesses(std::move(thicknesses)) {}
    // The thickness in millimetres of that index (1 to 63); 0 outside.
    float GetThicknessInMM(int index) const;

private:
    std::vector<float> _thicknesses;
};
