// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The zip format as far as a package of Qt's ODF writer uses it: entries
// stored or deflated, sizes in the local headers (no data descriptors), no
// zip64. The central directory at the end names the entries in their order.

#include "report/zip_package.h"

#include <zlib.h>

#include <vector>

namespace report {

namespace {

// Reads a zip package through its central directory into a list of entries whose data stay packed,
// and writes such a list out as a whole new package. Both public functions begin with entries().
// zipEntry() then unpacks the entry asked for; changeZipEntry() unpacks it, hands it to the
// caller's function, packs the result and has package() write everything anew. Entries of other
// names keep their packed bytes untouched. An empty array stands for failure, so where an entry
// may rightly be empty its size has to tell the two apart.
constexpr quint32 localSignature = 0x04034b50;
constexpr quint32 centralSignature = 0x02014b50;
constexpr quint32 endSignature = 0x06054b50;
constexpr int deflated = 8;
// With this bit set an entry's checksum and sizes follow its data. entries() refuses such a
// package: commonFields() copies the flags as they are, and package() writes nothing after the
// data.
constexpr int dataDescriptorFlag = 0x08;

struct Entry
{
    QString name;
    // Written back byte for byte, whatever its encoding; the decoded name serves for comparing
    // only.
    QByteArray rawName;
    int flags = 0;
    int method = 0;
    quint32 time = 0; // the DOS time and date, as one field
    quint32 crc = 0;
    // The unpacked size; the packed one is taken from packed.size().
    quint32 size = 0;
    QByteArray packed; // the data as it lies in the package
};

// Zip numbers have their lowest byte first, so the bytes are taken from the last to the first: 50
// 4b 03 04 gives 0x04034b50. The caller must have checked that they lie within the array.
quint32 read(const QByteArray &b, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

void append(QByteArray &b, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b.append(char((value >> (8 * i)) & 0xff));
}

// The entries in the central directory's order; false when the package is
// not one this reader knows.
bool entries(const QByteArray &zip, std::vector<Entry> &out)
{
    // Searched from the back, since the record stands at the end with at most a comment after it.
    // Its fixed part is 22 bytes.
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + 22 > zip.size())
        return false;
    const int count = int(read(zip, end + 10, 2));
    qsizetype at = read(zip, end + 16, 4);
    for (int n = 0; n < count; ++n) {
        if (at + 46 > zip.size() || read(zip, at, 4) != centralSignature)
            return false;
        Entry e;
        e.flags = int(read(zip, at + 8, 2));
        e.method = int(read(zip, at + 10, 2));
        e.time = read(zip, at + 12, 4);
        e.crc = read(zip, at + 16, 4);
        const quint32 packedSize = read(zip, at + 20, 4);
        e.size = read(zip, at + 24, 4);
        const int nameLength = int(read(zip, at + 28, 2));
        const int extra = int(read(zip, at + 30, 2));
        const int comment = int(read(zip, at + 32, 2));
        const qsizetype local = read(zip, at + 42, 4);
        if ((e.flags & dataDescriptorFlag) || (e.method != 0 && e.method != deflated) ||
            local + 30 > zip.size() || read(zip, local, 4) != localSignature)
            return false;
        e.rawName = zip.mid(at + 46, nameLength);
        e.name = QString::fromUtf8(e.rawName);
        // The local header's own name and extra lengths count here, since its extra field may
        // differ from the central one. With a name of 8 bytes and no extra field the data begin at
        // local + 38.
        const qsizetype data = local + 30 + read(zip, local + 26, 2) + read(zip, local + 28, 2);
        if (data + packedSize > zip.size())
            return false;
        e.packed = zip.mid(data, packedSize);
        out.push_back(e);
        at += 46 + nameLength + extra + comment;
    }
    return true;
}

QByteArray unpacked(const Entry &e)
{
    if (e.method == 0)
        return e.packed;
    QByteArray data(qsizetype(e.size), Qt::Uninitialized);
    z_stream s{};
    // Negative window bits mean a bare deflate stream without zlib's header and checksum, which is
    // what a zip entry holds.
    if (inflateInit2(&s, -MAX_WBITS) != Z_OK)
        return {};
    s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(e.packed.constData()));
    s.avail_in = uInt(e.packed.size());
    s.next_out = reinterpret_cast<Bytef *>(data.data());
    s.avail_out = uInt(data.size());
    const int result = inflate(&s, Z_FINISH);
    inflateEnd(&s);
    // The size must match as well: a stream that ends early would leave the tail of the
    // uninitialized buffer in the result.
    return result == Z_STREAM_END && s.total_out == e.size ? data : QByteArray();
}

QByteArray deflatedData(const QByteArray &data)
{
    z_stream s{};
    if (deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return {};
    // The bound is the most that deflate can need for this input, so one call with Z_FINISH
    // completes the stream.
    QByteArray out(qsizetype(deflateBound(&s, uLong(data.size()))), Qt::Uninitialized);
    s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    s.avail_in = uInt(data.size());
    s.next_out = reinterpret_cast<Bytef *>(out.data());
    s.avail_out = uInt(out.size());
    const int result = deflate(&s, Z_FINISH);
    out.resize(qsizetype(s.total_out));
    deflateEnd(&s);
    return result == Z_STREAM_END ? out : QByteArray();
}

// The header fields the local and the central headers share, from the
// version needed on.
void commonFields(QByteArray &b, const Entry &e)
{
    append(b, 20, 2); // version needed: deflate
    append(b, quint32(e.flags), 2);
    append(b, quint32(e.method), 2);
    append(b, e.time, 4);
    append(b, e.crc, 4);
    append(b, quint32(e.packed.size()), 4);
    append(b, e.size, 4);
    append(b, quint32(e.rawName.size()), 2);
    append(b, 0, 2); // extra field
}

QByteArray package(const std::vector<Entry> &list)
{
    QByteArray zip;
    QByteArray central;
    for (const Entry &e : list) {
        // Taken before the header is appended: the central directory must point at the entry's
        // local signature.
        const auto offset = quint32(zip.size());
        append(zip, localSignature, 4);
        commonFields(zip, e);
        zip += e.rawName;
        zip += e.packed;
        append(central, centralSignature, 4);
        append(central, 20, 2); // version made by
        commonFields(central, e);
        append(central, 0, 2); // comment
        append(central, 0, 2); // disk
        append(central, 0, 2); // internal attributes
        append(central, 0, 4); // external attributes
        append(central, offset, 4);
        central += e.rawName;
    }
    const auto start = quint32(zip.size());
    zip += central;
    append(zip, endSignature, 4);
    append(zip, 0, 4); // this disk, the directory's disk
    append(zip, quint32(list.size()), 2);
    append(zip, quint32(list.size()), 2);
    append(zip, quint32(central.size()), 4);
    append(zip, start, 4);
    append(zip, 0, 2); // comment
    return zip;
}

} // namespace

QByteArray zipEntry(const QByteArray &zip, const QString &name)
{
    std::vector<Entry> list;
    if (!entries(zip, list))
        return {};
    for (const Entry &e : list) {
        if (e.name == name)
            return unpacked(e);
    }
    return {};
}

QByteArray changeZipEntry(const QByteArray &zip, const QString &name,
                          const std::function<QByteArray(const QByteArray &)> &change)
{
    std::vector<Entry> list;
    if (!entries(zip, list))
        return {};
    bool found = false;
    for (Entry &e : list) {
        if (e.name != name)
            continue;
        const QByteArray old = unpacked(e);
        // An empty result is a failure only when the directory promised some bytes; an entry that
        // is truly empty goes on to the change.
        if (old.isEmpty() && e.size != 0)
            return {};
        const QByteArray data = change(old);
        // Checksum and size describe the unpacked data, and package() copies them into both
        // headers, so they must follow the change. An entry that was stored becomes deflated.
        e.crc = quint32(
            crc32(0L, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
        e.size = quint32(data.size());
        e.method = deflated;
        e.packed = deflatedData(data);
        found = !e.packed.isEmpty() || data.isEmpty();
    }
    return found ? package(list) : QByteArray();
}

} // namespace report
