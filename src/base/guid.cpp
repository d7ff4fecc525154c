#include "base/guid.h"

#include <QUuid>

namespace base {

std::string NewGuid() {
    return QUuid::createUuid().toString(QUuid::Id128).toStdString();
}

std::string NewGuidDashed() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

}  // namespace base
