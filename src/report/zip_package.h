// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// A zip package (an ODT) read and changed entry by entry: what the report
// needs to add to the XML that Qt's ODF writer makes. The entries not changed
// are copied as they are, compressed or not.

#include <QByteArray>
#include <QString>

#include <functional>

namespace report {

// The data of the entry `name`, unpacked; empty when the package has no such
// entry or cannot be read.
QByteArray zipEntry(const QByteArray &zip, const QString &name);

// The package with the entry `name` replaced by what `change` makes of its
// data; empty when the package cannot be read or has no such entry.
QByteArray changeZipEntry(const QByteArray &zip, const QString &name,
                          const std::function<QByteArray(const QByteArray &)> &change);

} // namespace report
