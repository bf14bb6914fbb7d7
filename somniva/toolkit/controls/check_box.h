// An on/off control, switched by a click or the space bar.
#pragma once

#include "somniva/toolkit/controls/static_text.h"

#include <string>

namespace somniva {

class TDlgCheckBox : public TDlgStaticText {
public:
    TDlgCheckBox(TPoint origin, const std::string& label);

    void Draw() override;
    void HandleEvent(TInputEvent& event) override;

    int DataSize() const override { return 1; }
    TDlgData GetData() const override { return {Checked}; }
    void SetData(std::span<const TDlgValue> data) override { Checked = OnlyValue<bool>(data); }

    bool Checked = false;
};

} // namespace somniva
