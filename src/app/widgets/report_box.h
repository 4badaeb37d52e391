// The key windows' report boxes (InKeyValEdit, InKeyCusEdit, InKeySubCusEdit,
// InKeyDataEdit): a value that a board report brought shows in red until a
// key is assigned from it, which turns the box black again.
#pragma once

#include <cstdint>

class QLineEdit;

void showReportValue(QLineEdit* box, std::uint8_t value);
void markReportAssigned(QLineEdit* box);
