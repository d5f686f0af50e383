// The small pictures of the binomial window's tool buttons, drawn in code.
#pragma once

#include <QIcon>

namespace Unit2 {

enum class ToolIcon { PrintChart, PrintTable, Heading, CopyChart, CopyTable, SeeModel };

QIcon MakeToolIcon(ToolIcon kind);

} // namespace Unit2
