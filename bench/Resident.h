#pragma once

#include "support/Files.h"

#include <QList>

#include <unistd.h>

namespace quillo::bench {

/// The process's resident size in MB.
inline double residentMegabytes(int pid) {
    const double pages = test::readFile(QString("/proc/%1/statm").arg(pid)).split(' ').at(1).toDouble();
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

} // namespace quillo::bench
