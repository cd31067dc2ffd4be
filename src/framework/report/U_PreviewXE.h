#pragma once

#include "framework/report/U_Preview.h"

// The preview window of the second screen family: same members and behaviour.
namespace velta::framework::report {
class TCF_PreviewXE : public TF_Preview
{
    Q_OBJECT

public:
    explicit TCF_PreviewXE(QWidget *parent = nullptr);
};
} // namespace velta::framework::report
