#pragma once

#include <QString>

// Every page address the program opens or reads, in one table (Addresses.cpp), so the
// hosts can be changed in one place. Look-up by key; an unknown key gives "".
namespace Addresses {
QString of(const QString& key);
}  // namespace Addresses
