/*
 * Looks for XML parts of a zip file that are damaged or cut short, and returns a description of
 * the first problem, or an empty string if it finds none. damagedXmlPart() walks the central
 * directory at the end of the file and follows each .xml or .rels entry to its data. inflateEnds()
 * decompresses that data in chunks and keeps only its two ends, from which wholeXml() judges
 * whether the root element is closed. Parts with other names are not read.
 */
#include "framework/report/internal/ZipCheck.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>

#include <zlib.h>

namespace velta::framework::report::detail {

namespace {

quint32 le32(const char *p)
{
    // Read as unsigned bytes: a char may be signed, and a byte from 0x80 up would then spill ones
    // into the higher bytes. The lowest byte comes first, so 50 4b 03 04 gives 0x04034b50.
    const auto *u = reinterpret_cast<const uchar *>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

quint16 le16(const char *p)
{
    const auto *u = reinterpret_cast<const uchar *>(p);
    return quint16(u[0] | u[1] << 8);
}

// The head and the tail of a part's text, inflated chunk by chunk (a sheet can be large).
struct Ends
{
    QByteArray head;
    QByteArray tail;
};

bool inflateEnds(QFile &file, qint64 offset, qint64 compressedSize, int method, Ends &ends)
{
    constexpr qsizetype keep = 1024;
    // Appends to the head until it is full and keeps the tail to the latest 1024 bytes. For a
    // shorter text, both hold all of it, which wholeXml() relies on.
    auto take = [&ends](const char *data, qsizetype size) {
        if (ends.head.size() < keep)
            ends.head.append(data, std::min(size, keep - ends.head.size()));
        ends.tail.append(data, size);
        if (ends.tail.size() > keep)
            ends.tail.remove(0, ends.tail.size() - keep);
    };
    if (!file.seek(offset))
        return false;
    if (method == 0) { // stored
        while (compressedSize > 0) {
            const QByteArray chunk = file.read(std::min<qint64>(compressedSize, 65536));
            // The file ended before the size given in the directory was reached.
            if (chunk.isEmpty())
                return false;
            take(chunk.constData(), chunk.size());
            compressedSize -= chunk.size();
        }
        return true;
    }
    // Method 8 is deflate; any other compression counts as a failure.
    if (method != 8)
        return false;
    z_stream stream{};
    // The negative window size tells zlib to expect raw deflate data, as zip entries carry no zlib
    // header.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    char out[65536];
    int status = Z_OK;
    while (status != Z_STREAM_END && compressedSize > 0) {
        QByteArray in = file.read(std::min<qint64>(compressedSize, 65536));
        if (in.isEmpty())
            break;
        compressedSize -= in.size();
        stream.next_in = reinterpret_cast<Bytef *>(in.data());
        stream.avail_in = uInt(in.size());
        // A full output buffer may mean that more output is waiting, so inflate() is called again
        // before more input is read.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(out);
            stream.avail_out = sizeof out;
            status = inflate(&stream, Z_NO_FLUSH);
            // Z_BUF_ERROR only means that no progress was possible, for instance when the previous
            // call filled the buffer exactly and used up the input. The outer loop then reads on.
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
                inflateEnd(&stream);
                return false;
            }
            take(out, qsizetype(sizeof out - stream.avail_out));
        } while (stream.avail_out == 0 && status != Z_STREAM_END);
    }
    inflateEnd(&stream);
    // Input that runs out before the end marker of the deflate stream means the part is cut short.
    return status == Z_STREAM_END;
}

// Whether an XML text ends with the end tag of the element it starts with (or, when the
// whole text is that one element, with its own end).
bool wholeXml(const Ends &ends)
{
    static const QRegularExpression root(QStringLiteral(R"(<([A-Za-z_][\w.:-]*)[\s>/])"));
    const QString head = QString::fromUtf8(ends.head);
    // The first element after the declaration and comments is the root.
    qsizetype at = head.indexOf(u'<');
    while (at >= 0 && (head.mid(at, 2) == QLatin1String("<?") || head.mid(at, 2) == QLatin1String("<!")))
        at = head.indexOf(u'<', at + 2);
    const QRegularExpressionMatch m = at >= 0 ? root.match(head, at) : QRegularExpressionMatch();
    // match() searches onward from `at`, so a hit further on would be a different tag than the
    // first one.
    if (!m.hasMatch() || m.capturedStart() != at)
        return false;
    const QByteArray tail = ends.tail.trimmed();
    if (tail.endsWith("</" + m.captured(1).toUtf8() + ">"))
        return true;
    // A root that closes itself, such as <a/>, has no end tag to look for. It is accepted only if
    // the whole text was seen and holds no other tag, because "/>" at the end of a longer text may
    // belong to a child. A head of exactly 1024 bytes does not prove that the text ended there.
    const bool wholeTextSeen = ends.tail.size() == ends.head.size() && ends.head.size() < 1024;
    return wholeTextSeen && tail.endsWith("/>") && head.indexOf(u'<', at + 1) < 0;
}

} // namespace

QString damagedXmlPart(const QString &zipPath)
{
    QFile file(zipPath);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    // The end of the central directory: its signature within the last 64 KiB.
    const qint64 size = file.size();
    // The end record has 22 fixed bytes and a comment of up to 65535, which makes 65557 at most.
    // Searching from the back finds the last signature.
    const qint64 scan = std::min<qint64>(size, 65557);
    file.seek(size - scan);
    const QByteArray end = file.read(scan);
    const qsizetype eocd = end.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (eocd < 0 || end.size() - eocd < 22)
        return QStringLiteral("no zip directory");
    const int entries = le16(end.constData() + eocd + 10);
    const qint64 directory = le32(end.constData() + eocd + 16);
    const qint64 directorySize = le32(end.constData() + eocd + 12);
    file.seek(directory);
    const QByteArray dir = file.read(directorySize);
    qsizetype at = 0;
    for (int i = 0; i < entries; ++i) {
        // An entry has 46 fixed bytes followed by its name, extra field and comment, whose lengths
        // are among the fixed bytes.
        if (at + 46 > dir.size() || le32(dir.constData() + at) != 0x02014b50)
            return QStringLiteral("damaged zip directory");
        const char *e = dir.constData() + at;
        const int method = le16(e + 10);
        const qint64 compressed = le32(e + 20);
        const int nameLength = le16(e + 28);
        const int extraLength = le16(e + 30);
        const int commentLength = le16(e + 32);
        const qint64 local = le32(e + 42);
        const QString name = QString::fromUtf8(e + 46, nameLength);
        // Advanced before the name is checked, so that skipped parts also lead on to the next
        // entry.
        at += 46 + nameLength + extraLength + commentLength;
        if (!name.endsWith(QLatin1String(".xml")) && !name.endsWith(QLatin1String(".rels")))
            continue;
        file.seek(local);
        const QByteArray header = file.read(30);
        if (header.size() < 30 || le32(header.constData()) != 0x04034b50)
            return QStringLiteral("%1: damaged").arg(name);
        // The local header has its own name and extra lengths, and the extra field may differ from
        // the directory's. With a name of 19 bytes and no extra field, the data starts 49 bytes
        // after `local`. The compressed size comes from the directory, since a local header may
        // leave it at zero.
        const qint64 data = local + 30 + le16(header.constData() + 26) + le16(header.constData() + 28);
        Ends ends;
        if (!inflateEnds(file, data, compressed, method, ends) || !wholeXml(ends))
            return QStringLiteral("%1: cut short").arg(name);
    }
    return {};
}

} // namespace velta::framework::report::detail
