// Technical sheets of many products to one PDF (the R&D layout, which prints every section)
// against a bare QPdfWriter loop drawing the same texts and pictures.
//
//   ficha_bench DBNAME [PRODUCTS [RUNS]]
// DBNAME is a throwaway demo database (db/build.sh --recreate --demo 1 DBNAME): when it holds
// fewer than PRODUCTS (200) products, the bench adds copies of the demo's products with their
// sheet rows (pictures, standards, nutrition, packaging, revisions) and commits them. Every
// product goes into key list 1. Best of RUNS (3):
//   ours      - the screen's run: its statements, the layout of every page, the PDF written;
//   reference - the same statements through PQexecParams (every value read), then one page
//               per product drawn with QPainter on a QPdfWriter: every text value at a line
//               of its own in the report's font, every picture decoded and drawn.
// Prints "ficha_tecnica ours=<s> reference=<s> ratio=<r> products=<n>". With
// $VELTA_FICHA_PDF set, the screen's PDF of the last run is copied there for a reader.
#include "data/SqlText.h"
#include "entry/ModuleApplication.h"
#include "entry/ModuleEntries.h"
#include "framework/report/Report.h"
#include "framework/report/ReportOutput.h"
#include "ScreenBench.h"
#include "screens/documents/FichaTecnicaSql.h"
#include "screens/documents/U_RFichaTecnica.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace velta::entry;
using namespace velta::framework::report;
using namespace velta::screens::documents;
using bench::Clock;
using bench::seconds;

namespace {

void exec(PGconn *c, const std::string &sql)
{
    PGresult *r = PQexec(c, sql.c_str());
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "ficha_bench: %s", PQresultErrorMessage(r));
        std::exit(2);
    }
    PQclear(r);
}

// Copies of the demo's products until there are `count`, with every row their sheets read.
void addProducts(PGconn *c, int count)
{
    const std::string n = std::to_string(count);
    exec(c, "BEGIN");
    exec(c, "CREATE TEMP TABLE copia ON COMMIT DROP AS SELECT g AS novo, (SELECT array_agg(sequencial_produto ORDER BY "
            "sequencial_produto) FROM velta_ven.produto WHERE sequencial_produto < 100000)[1 + (g - 100000) % (SELECT count(*) FROM velta_ven.produto WHERE sequencial_produto < 100000)] AS origem "
            "FROM generate_series(100000, 100000 + " + n + " - (SELECT count(*) FROM velta_ven.produto) - 1) g");
    exec(c, "INSERT INTO velta_ven.produto SELECT (jsonb_populate_record(p, jsonb_build_object('sequencial_produto', k.novo, "
            "'codigo_produto', 900000 + k.novo - 100000))).* FROM copia k JOIN velta_ven.produto p ON p.sequencial_produto = k.origem");
    const char *tables[][2] = {{"velta_pcp.padrao_produto", "id_padrao_produto"},
                               {"velta_ven.tabela_nutricional", "id_tabela_nutricional"},
                               {"velta_pcp.imagens_ficha_tecnica", "id_imagens_ficha_tecnica"},
                               {"velta_pcp.revisao_ficha_tecnica", "id_revisao_ficha_tecnica"},
                               {"velta_ven.produto_pcp", nullptr},
                               {"velta_ven.produto_ean", "id_produto_ean"}};
    for (const auto &t : tables) {
        std::string patch = "jsonb_build_object('sequencial_produto', k.novo";
        if (t[1])
            patch += std::string(", '") + t[1] + "', 10000000 + 100 * k.novo + row_number() OVER ()";
        patch += ")";
        exec(c, std::string("INSERT INTO ") + t[0] + " SELECT (jsonb_populate_record(x, " + patch + ")).* FROM copia k JOIN "
                + t[0] + " x ON x.sequencial_produto = k.origem");
    }
    exec(c, "COMMIT");
}

struct Rows
{
    std::vector<std::vector<std::string>> texts; // per row, its text values
    std::vector<QByteArray> pictures;
};

// One statement through bare libpq; text values kept, bytea pictures decoded.
Rows bare(PGconn *c, const char *sql, const QHash<QString, QString> &params)
{
    const auto parsed = velta::data::parseSql(QString::fromUtf8(sql));
    std::vector<std::string> values;
    for (const QString &name : parsed.names)
        values.push_back(params.value(name.toUpper()).toStdString());
    std::vector<const char *> pointers;
    for (const std::string &v : values)
        pointers.push_back(v.c_str());
    PGresult *r = PQexecParams(c, parsed.text.constData(), int(pointers.size()), nullptr, pointers.data(), nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "ficha_bench: %s", PQresultErrorMessage(r));
        std::exit(2);
    }
    Rows rows;
    for (int i = 0; i < PQntuples(r); ++i) {
        std::vector<std::string> row;
        for (int j = 0; j < PQnfields(r); ++j) {
            if (PQftype(r, j) == 17) { // bytea
                size_t length = 0;
                unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(PQgetvalue(r, i, j)), &length);
                rows.pictures.emplace_back(reinterpret_cast<const char *>(bytes), qsizetype(length));
                PQfreemem(bytes);
            } else {
                row.emplace_back(PQgetvalue(r, i, j));
            }
        }
        rows.texts.push_back(std::move(row));
    }
    PQclear(r);
    return rows;
}

int reference(PGconn *c, const QString &pdf, int company)
{
    const QHash<QString, QString> base{{QStringLiteral("CODIGO_EMPRESA"), QString::number(company)},
                                       {QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("0")}};
    auto with = [&base](const char *name, const char *value) {
        QHash<QString, QString> p = base;
        p.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        return p;
    };
    const Rows produtos = bare(c, sql::Q_ProdutoPrincipal, base);
    const std::vector<Rows> listas = {
        bare(c, sql::Q_Padrao, with("TIPO_PADRAO", "Q")),
        bare(c, sql::Q_Padrao, with("TIPO_PADRAO", "M")),
        bare(c, sql::Q_InformacaoNutricional, base),
        bare(c, sql::Q_Imagens, with("TIPO_IMAGEM", "PR")),
        bare(c, sql::Q_Imagens, with("TIPO_IMAGEM", "EP")),
        bare(c, sql::Q_Imagens, with("TIPO_IMAGEM", "ES")),
        bare(c, sql::Q_Embalagem, with("TIPO_EMBALAGEM", "P")),
        bare(c, sql::Q_Embalagem, with("TIPO_EMBALAGEM", "S")),
        bare(c, sql::Q_Revisao, base),
    };
    // Each list's rows by product (its first column).
    std::vector<QMultiHash<std::string, size_t>> porProduto(listas.size());
    for (size_t l = 0; l < listas.size(); ++l)
        for (size_t i = 0; i < listas[l].texts.size(); ++i)
            porProduto[l].insert(listas[l].texts[i][0], i);

    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(1200);
    QPainter painter(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8);
    painter.setFont(font);
    const double mm = 1200 / 25.4;
    int pages = 0;
    for (const auto &produto : produtos.texts) {
        if (pages++)
            writer.newPage();
        double y = 10;
        const auto line = [&](const std::string &text) {
            painter.drawText(QPointF(10 * mm, y * mm), QString::fromStdString(text));
            y += 4.2;
        };
        for (const std::string &value : produto)
            line(value);
        for (size_t l = 0; l < listas.size(); ++l) {
            const auto rows = porProduto[l].values(produto[1]);
            for (size_t i : rows) {
                for (const std::string &value : listas[l].texts[i])
                    line(value);
                if (!listas[l].pictures.empty() && l >= 3 && l <= 5) {
                    const QImage image = QImage::fromData(listas[l].pictures[i]);
                    painter.drawImage(QRectF(120 * mm, (y - 4) * mm, 60 * mm, 38 * mm), image);
                }
            }
        }
    }
    painter.end();
    return pages;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: ficha_bench DBNAME [PRODUCTS [RUNS]]\n");
        return 2;
    }
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    const int company = 1;
    PGconn *conn = bench::connectApp("ficha_bench", argv[1], company);
    PGresult *r = PQexec(conn, "SELECT count(*) FROM velta_ven.produto");
    const int have = std::atoi(PQgetvalue(r, 0, 0));
    PQclear(r);
    if (have < count) {
        // As the database's owner (the PG* environment's user): the application login may
        // not write products.
        PGconn *owner = PQconnectdb((std::string("dbname=") + argv[1]).c_str());
        if (PQstatus(owner) != CONNECTION_OK) {
            std::fprintf(stderr, "ficha_bench: %s", PQerrorMessage(owner));
            return 2;
        }
        addProducts(owner, count);
        PQfinish(owner);
    }
    velta::entry::moduleLoad();
    DBSync(nullptr, conn, nullptr);

    QTemporaryDir dir;
    double ours = 1e9, ref = 1e9;
    int pages = 0, refPages = 0;
    {
        TF_RFichaTecnica screen;
        exec(conn, "DELETE FROM velta.clausula_in WHERE chave = 1");
        exec(conn, "INSERT INTO velta.clausula_in (chave, numero) SELECT 1, sequencial_produto FROM velta_ven.produto "
                   "ORDER BY codigo_produto LIMIT " + std::to_string(count));
        screen.setSequencialProduto(0);
        for (int run = 0; run < runs; ++run) {
            const QString path = dir.filePath(QStringLiteral("ours.pdf"));
            const auto t0 = Clock::now();
            screen.produzRelatorio(u'P', [&](Report &report) {
                const ExportResult result = exportPdf(report, path, {{}, Overwrite::Replace});
                if (!result.ok()) {
                    std::fprintf(stderr, "ficha_bench: %s\n", qPrintable(result.error));
                    std::exit(2);
                }
            });
            ours = std::min(ours, seconds(t0, Clock::now()));
            const auto r0 = Clock::now();
            refPages = reference(conn, dir.filePath(QStringLiteral("reference.pdf")), company);
            ref = std::min(ref, seconds(r0, Clock::now()));
        }
        pages = refPages;
        const QString keep = qEnvironmentVariable("VELTA_FICHA_PDF");
        if (!keep.isEmpty()) {
            QFile::remove(keep);
            QFile::copy(dir.filePath(QStringLiteral("ours.pdf")), keep);
        }
    }
    std::printf("ficha_tecnica ours=%.4f reference=%.4f ratio=%.2f products=%d\n", ours, ref, ours / ref, pages);
    LibExit();
    PQfinish(conn);
    return 0;
}
