/*
 * Builds the page layouts of the technical and fiscal sheets as plain descriptions: bands of
 * positioned elements and sub-reports that refer to cursors and fields by name. No statement runs
 * here, so the names must match the columns the queries return. Small helpers make the recurring
 * bands, and ficha and fiscal assemble them into a ReportLayout that the two free functions at the
 * end hand out. Two further functions serve the memos and pictures: one estimates a memo's height,
 * the other tells an image format from a file name. Positions are in millimetres, while memo
 * heights start out in inches.
 */
#include "screens/documents/RelatorioFichaTecnica.h"

#include "framework/report/ReportBuilder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace velta::framework::report;
using namespace velta::framework::report::build;

namespace velta::screens::documents {

namespace {
// Right edge of the layouts: rules, boxes and the last column of a row are computed from it. Some
// positions are written out to match, such as the head's box at 130 with width 60, so a new width
// means checking those too.
constexpr double W = 190;         // width of the printed area, mm
constexpr double Line = 4.2;      // one line of 8 pt text, mm
// Converts the inch measures of the memos, the unit alturaMemo returns, to the millimetres of the
// bands.
constexpr double MmPerInch = 25.4;

// Reads the bytes as Latin-1, so it suits the ASCII names of cursors, fields and bands. Accented
// captions go through tr() instead, as their UTF-8 bytes would come out garbled here.
QString s(const char *text) { return QString::fromLatin1(text); }

// A caption over the whole width, bold on a light band.
Band caption(const QString &text, double top = 1)
{
    // With the default top of 1 the band is 6.7 mm high: 1 above the box, 4.7 of box and 1 below
    // it. Callers that add column headings under the caption have to raise this height themselves.
    return band(top + Line + 1.5, {
        box({0, top, W, Line + 0.5}),
        label(text, {1, top + 0.3, W - 2, Line}).bold(),
    });
}

// A section of the sheet: a sub-report over `cursorName` with its bands.
SubReport section(const char *name, const char *cursorName, Band title, Band detail, Band summary = {})
{
    // The sub-report starts at offset 0 of its parent band. An omitted summary, or a title passed
    // as {}, stays a default Band.
    SubReport sub = subReport(s(name), s(cursorName), 0);
    sub.section.title = std::move(title);
    sub.section.detail = std::move(detail);
    sub.section.summary = std::move(summary);
    return sub;
}

// A memo with its frame, in a band named like the field (sized before printing).
Band memoComMoldura(const char *fieldName)
{
    // The field name serves three times: for the memo, for the band and, with "Frame" added, for
    // the box. The sizing before printing finds the parts by these names, so they have to stay in
    // step.
    const QString f = s(fieldName);
    // One printed line, the same 0.1667 in that alturaMemo counts per line: 4.23 mm. The frame
    // adds 0.0937 in (6.61 mm) and the band another 0.15 in (10.42 mm), which leaves a gap below
    // the frame.
    const double h = 0.1667 * MmPerInch;
    Band b = band(h + 0.0937 * MmPerInch + 0.15 * MmPerInch, {
        box({0, 0, W, h + 0.0937 * MmPerInch}).named(f + QStringLiteral("Frame")).growingWith(f),
        memo(f, {1.5, 1, W - 3, h}).named(f),
    });
    b.named(f);
    return b;
}

// Photos of a list: each picture with its description below.
Band photoDetail(const char *bandName = nullptr)
{
    // The picture ends at 39 mm and the description starts at 40, so the two don't touch. The 46
    // mm leave room for one line of description, which may wrap.
    Band b = band(46, {
        pictureField(QStringLiteral("ARQUIVO"), {2, 1, 60, 38}),
        field(QStringLiteral("DESCRICAO"), {2, 40, W - 4, Line}).wrap(),
    });
    // A name is set just where the band has to be found again later; the other photo lists pass
    // none.
    if (bandName)
        b.named(s(bandName));
    return b;
}

// The column headings "CÓDIGO" / "DESCRIÇÃO" and one material per line.
Band materialsTitle(const QString &codigo, const QString &descricao)
{
    // The columns start at 2 and 32 mm, as in materialsDetail; move them in both places or the
    // headings no longer stand over their values.
    return band(Line + 1, {label(codigo, {2, 0.5, 28, Line}).bold(), label(descricao, {32, 0.5, W - 34, Line}).bold(),
                           hline(Line + 0.8, 0, W)});
}
Band materialsDetail()
{
    return band(Line, {field(QStringLiteral("CODIGO_MATERIAL"), {2, 0, 28, Line}),
                       field(QStringLiteral("NOME"), {32, 0, W - 34, Line})});
}

// The captions come in already translated, because this free function stands outside the class
// that supplies tr().
Band pageFooter(const QString &usuario, const QString &usuarioCaption, const QString &emissao, const QString &pag)
{
    return band(7, {
        hline(0.5, 0, W),
        label(QStringLiteral("BRUMELOX Software"), {0, 1.5, 45, Line}).italic(),
        label(usuarioCaption + usuario, {48, 1.5, 70, Line}),
        label(emissao, {122, 1.5, 16, Line}).bold(),
        system(SystemValue::Date, {138, 1.5, 22, Line}),
        label(pag, {162, 1.5, 10, Line}).bold(),
        system(SystemValue::PageNumber, {172, 1.5, 18, Line}).right(),
    });
}

} // namespace

// An empty text gives 0, and blank lines add nothing, since the ceiling of 0 / 150 is 0. A line of
// 151 characters counts as 2, so together with a second line of 10 it makes 3 lines, 0.5001 in.
double alturaMemo(const QString &text)
{
    try {
        int lines = 0;
        // "\r\n" comes first in the pattern so that a Windows line break splits once; otherwise it
        // would yield an extra empty piece.
        for (const QString &line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
            lines += int(std::ceil(double(line.size()) / 150.0));
        return lines * 0.1667;
    } catch (...) {
        // If splitting or counting throws, the memo gets the height of a single line and the
        // exception goes no further.
        return 0.1667;
    }
}

QString formatoImagem(const QString &nomeArquivo)
{
    // suffix() takes what follows the last dot, so "corte.v2.png" gives "PNG", and a name without
    // a dot gives an empty text that falls through to the end.
    const QString ext = QFileInfo(nomeArquivo).suffix().toUpper();
    if (ext == QLatin1String("BMP") || ext == QLatin1String("GIF") || ext == QLatin1String("ICO") || ext == QLatin1String("PNG"))
        return ext;
    // Both spellings end in one name, so callers have a single JPEG case to handle.
    if (ext == QLatin1String("JPEG") || ext == QLatin1String("JPG"))
        return QStringLiteral("JPEG");
    return {};
}

// The texts of the sheets belong to this context.
class RelatorioFichaTecnica
{
    // Gives the class a static tr() whose context is the class name. The QT_TRANSLATE_NOOP entries
    // below repeat that name as text; if they differ, their translations are not found. The macro
    // also leaves the access private, hence the public: after it.
    Q_DECLARE_TR_FUNCTIONS(RelatorioFichaTecnica)

public:
    static ReportLayout ficha(QChar tipo, const QByteArray &logo, const QString &usuario);
    static ReportLayout fiscal(const QByteArray &logo, const QString &usuario);
};

// The layout letter changes four things: 'E' replaces the two descriptions with one per language,
// 'E' also drops the nutrition table, 'F' and 'P' add the lists of packaging materials, and 'P'
// adds the revision history. 'C' gets the common sections, and so would a letter not tested here.
ReportLayout RelatorioFichaTecnica::ficha(QChar tipo, const QByteArray &logo, const QString &usuario)
{
    ReportLayout r;
    r.name = QStringLiteral("ppRelatorio");
    r.title = tr("Ficha Técnica");
    r.body.cursor = s(cursor::ProdutoPrincipal);
    r.pageFooter = pageFooter(usuario, tr("Usuário: "), tr("Emissão:"), tr("Pag.:"));

    // Head of each product's sheet: logo, title, dates and the sheet's page count.
    const double k = 36; // caption column of the head's right box
    // The values of the right box start at 131 + 36 = 167 and are 22 wide, so they end at 189, one
    // millimetre inside the box.
    Band head = band(30, {
        picture(QStringLiteral("logo"), {0, 0, 36, 22}, logo),
        label(tr("FICHA TÉCNICA DE CORTES \"IN NATURA\""), {38, 6, 90, 10}).bold().size(11).center().wrap(),
        box({130, 0, 60, 24}),
        label(tr("DATA DE EMISSÃO"), {131, 1, k - 1, Line}).bold().size(7),
        field(QStringLiteral("DATA_EMISSAO"), {131 + k, 1, 58 - k, Line}, QStringLiteral("dd/mm/yyyy")),
        label(tr("DATA DA REVISÃO"), {131, 7, k - 1, Line}).bold().size(7),
        field(QStringLiteral("DATA_REVISAO"), {131 + k, 7, 58 - k, Line}, QStringLiteral("dd/mm/yyyy")),
        label(tr("NÚMERO DA REVISÃO"), {131, 13, k - 1, Line}).bold().size(7),
        field(QStringLiteral("NUMERO_REVISAO"), {131 + k, 13, 58 - k, Line}),
        label(tr("PÁGINAS"), {131, 19, k - 1, Line}).bold().size(7),
        system(SystemValue::PageCount, {131 + k, 19, 58 - k, Line}),
        hline(27, 0, W, 0.4),
    });
    Band foot = band(12, {
        hline(1, 0, W),
        label(tr("Elaboração:"), {0, 3, 24, Line}).bold(),
        field(QStringLiteral("NOME_USUARIO_PD"), {24, 3, 70, Line}),
        label(tr("Aprovado por:"), {96, 3, 26, Line}).bold(),
        field(QStringLiteral("NOME_USUARIO_APROVA"), {122, 3, 68, Line}),
    });
    // The break is on the product code, which is also the order of Q_ProdutoPrincipal. Rows of one
    // product must come together, or its sheet would be started more than once.
    Group produto = group(QStringLiteral("CODIGO_PRODUTO"), head, foot);
    // A new page and restarted numbering per product make the page number and the page count those
    // of one sheet, not of the whole run. The repeated header puts logo and dates on the
    // continuation pages as well.
    produto.onNewPage().restartingPageNumbers().repeatingHeader();
    r.body.groups = {produto};

    // Height 0, because the band prints nothing of its own: its content comes from the sub-reports
    // added below.
    Band detail = band(0);
    const bool exportacao = tipo == u'E';
    const bool embalagens = tipo == u'F' || tipo == u'P';

    // Product data: type and industrial description, or the description per language.
    if (exportacao) {
        detail.with(section(cursor::DescricaoIdiomas, cursor::DescricaoIdiomas, {},
                            band(Line + 1, {field(QStringLiteral("NOME_COLUNA"), {0, 0.5, 50, Line}).bold(),
                                            field(QStringLiteral("DESCRICAO_MINISTERIO"), {50, 0.5, W - 50, Line}).grow()})));
    } else {
        // Q_Produto holds the current product, so a sub-report over it prints that product's
        // fields once, as a section among the lists.
        detail.with(section("ppProdutoDescricao", cursor::Produto, {},
                            band(2 * Line + 2, {
                                label(tr("Descrição de Tipo:"), {0, 0.5, 40, Line}).bold(),
                                field(QStringLiteral("DESCRICAO_MINISTERIO"), {40, 0.5, W - 40, Line}),
                                label(tr("Descrição Industrial"), {0, Line + 1, 40, Line}).bold(),
                                field(QStringLiteral("DESCRICAO"), {40, Line + 1, W - 40, Line}),
                            })));
    }
    // The registration data in two pairs of columns.
    {
        // Pairs of caption and field name. The captions are only marked for translation here and
        // translated by tr() when used. Both tables need six entries, as the loops below run to a
        // fixed 6.
        const char *left[][2] = {{QT_TRANSLATE_NOOP("RelatorioFichaTecnica", "Código Produto:"), "CODIGO_PRODUTO"},
                                 {QT_TRANSLATE_NOOP("RelatorioFichaTecnica", "Registro SIF/DIPOA"), "REGISTRO_ROTULO"},
                                 {QT_TRANSLATE_NOOP("RelatorioFichaTecnica", "Classificação de Peso da Peça:"), "CLASSIFICACAO_PESO_PECA"},
                                 {QT_TRANSLATE_NOOP("RelatorioFichaTecnica", "Qtde. Peças por Caixa:"), "QTDE_PECAS_CAIXA"},
                                 {QT_TRANSLATE_NOOP("RelatorioFichaTecnica", "GTIN-13:"), "GTIM_13"},
                                 {QT_TRANSLATE_NOOP("RelatorioFichaTecnica", "Informações Adicionais:"), "INFORMACOES_ADICIONAIS"}};
        const char *right[][2] = {{QT_TRANSLATE_NOOP("RelatorioFichaTecnica", "Validade:"), "DIAS_VALIDADE"},
                                  {QT_TRANSLATE_NOOP("RelatorioFichaTecnica", "Temp. de Conservação:"), "TEMPERATURA_CONSERVACAO"},
                                  {QT_TRANSLATE_NOOP("RelatorioFichaTecnica", "Tipo de Embalagem Primária:"), "TIPO_EMBALAGEM_PRIMARIA"},
                                  {QT_TRANSLATE_NOOP("RelatorioFichaTecnica", "Peso Médio por Caixa:"), "PESO_MEDIO_CAIXA"},
                                  {QT_TRANSLATE_NOOP("RelatorioFichaTecnica", "GTIN-14:"), "GTIM_14"},
                                  {QT_TRANSLATE_NOOP("RelatorioFichaTecnica", "Contra Marca do Cliente:"), "CONTRA_MARCA_CLIENTE"}};
        // Each caption column as wide as its longest caption in the language shown.
        double leftWidth = 0, rightWidth = 0;
        for (int i = 0; i < 6; ++i) {
            // Measured in bold, as the captions are printed, with 2 mm added as the gap before the
            // value. Measuring the translated text keeps longer languages from running into the
            // values.
            leftWidth = std::max(leftWidth, textWidth(r, label(tr(left[i][0]), {}).bold()) + 2);
            rightWidth = std::max(rightWidth, textWidth(r, label(tr(right[i][0]), {}).bold()) + 2);
        }
        // Start of the right pair of columns. With a leftWidth of 50 the left value is 96 - 1 - 50
        // = 45 wide and ends at 95, one millimetre before the right captions.
        constexpr double half = 96;
        Band pairs = band(6 * (Line + 0.8) + 3, {hline(0.5, 0, W)});
        for (int i = 0; i < 6; ++i) {
            const double top = 1.5 + i * (Line + 0.8);
            pairs.elements.push_back(label(tr(left[i][0]), {0, top, leftWidth, Line}).bold());
            pairs.elements.push_back(field(s(left[i][1]), {leftWidth, top, half - 1 - leftWidth, Line}));
            pairs.elements.push_back(label(tr(right[i][0]), {half, top, rightWidth, Line}).bold());
            pairs.elements.push_back(field(s(right[i][1]), {half + rightWidth, top, W - half - rightWidth, Line}));
        }
        detail.with(section("ppProdutoDados", cursor::Produto, {}, pairs));
    }
    // Quality and microbiological standards.
    const auto standard = [] {
        // A lambda, so that both lists of standards get the same columns, each with a band of its
        // own.
        return band(Line, {field(QStringLiteral("DESCRICAO"), {2, 0, 110, Line}),
                           field(QStringLiteral("REFERENCIA"), {114, 0, W - 114, Line})});
    };
    detail.with(section(cursor::PadraoQualidade, cursor::PadraoQualidade, caption(tr("CARACTERÍSTICAS DA QUALIDADE")), standard()));
    detail.with(section(cursor::PadraoMicrobiologico, cursor::PadraoMicrobiologico, caption(tr("PADRÃO MICROBIOLÓGICO")), standard()));

    // Nutrition table in two pairs of columns.
    if (!exportacao) {
        Band title = caption(tr("INFORMAÇÃO NUTRICIONAL - PORÇÃO DE 100G (1/2 PRATO FUNDO)"));
        for (const double x : {0.0, 95.0}) {
            // Placed at title.height, the lower edge of the caption, so the height may be raised
            // only after this loop: from 6.7 to 15.6 mm.
            title.elements.push_back(
                label(tr("Quantidade por porção"), {x + 40, title.height, 34, 2 * Line}).bold().wrap().align(Qt::AlignRight | Qt::AlignBottom));
            title.elements.push_back(label(tr("%VD**"), {x + 76, title.height, 17, 2 * Line}).bold().align(Qt::AlignRight | Qt::AlignBottom));
        }
        title.height += 2 * Line + 0.5;
        Band row = band(Line, {});
        // The suffix picks the columns of the left or right half that the query has already set
        // side by side. With 5 rows, 1 to 3 are on the left and 4 and 5 on the right, so the third
        // line has no values in the _2 fields.
        for (const int c : {1, 2}) {
            const double x = c == 1 ? 0 : 95;
            const QString n = QString::number(c);
            row.elements.push_back(field(QStringLiteral("DESCRICAO_") + n, {x + 2, 0, 38, Line}));
            row.elements.push_back(field(QStringLiteral("QUANTIDADE_") + n, {x + 40, 0, 34, Line}).right());
            row.elements.push_back(field(QStringLiteral("PERCENTUAL_DIARIO_") + n, {x + 76, 0, 17, Line}).right());
        }
        Band notes = band(2 * Line + 3, {
            label(tr("** Valores Diários com base em uma dieta de 2.000 kcal ou 8.400 kJ. Seus valores diários podem ser "
                     "maiores ou menores dependendo de suas necessidades energéticas."),
                  {0, 1, W, Line}).size(6.5).grow(),
            label(tr("** Não estabelecidos"), {0, 1 + Line + 1, W, Line}).size(6.5),
        });
        detail.with(section(cursor::InformacaoNutricional, cursor::InformacaoNutricional, title, row, notes));
    }

    // Characteristics with the product photos below.
    detail.with(section("ppCaracteristica", cursor::Produto, caption(tr("CARACTERÍSTICAS PRODUTO"), 2),
                        memoComMoldura(memoBand::Caracteristica)));
    detail.with(section(cursor::ImagensProduto, cursor::ImagensProduto, caption(tr("FOTOS")), photoDetail()));

    // Primary packaging: description, materials (factory and R&D layouts), photos.
    detail.with(section("ppEmbalagemPrimaria", cursor::Produto, caption(tr("EMBALAGEM PRIMÁRIA"), 2),
                        memoComMoldura(memoBand::EmbalagemPrimaria)));
    if (embalagens)
        detail.with(section(cursor::EmbalagemPrimaria, cursor::EmbalagemPrimaria, materialsTitle(tr("CÓDIGO"), tr("DESCRIÇÃO")),
                            materialsDetail()));
    {
        // Title and detail are named here, unlike in the other photo lists, so that both can be
        // hidden together with the primary packaging description.
        Band t = caption(tr("FOTOS"));
        t.named(s(FotosEmbalagemPrimariaTitulo));
        detail.with(section(cursor::ImagensEmbalagemPrimaria, cursor::ImagensEmbalagemPrimaria, t,
                            photoDetail(FotosEmbalagemPrimariaDetalhe)));
    }
    // Secondary packaging likewise.
    detail.with(section("ppEmbalagemSecundaria", cursor::Produto, caption(tr("EMBALAGEM SECUNDÁRIA"), 2),
                        memoComMoldura(memoBand::EmbalagemSecundaria)));
    if (embalagens)
        detail.with(section(cursor::EmbalagemSecundaria, cursor::EmbalagemSecundaria, materialsTitle(tr("CÓDIGO"), tr("DESCRIÇÃO")),
                            materialsDetail()));
    detail.with(section(cursor::ImagensEmbalagemSecundaria, cursor::ImagensEmbalagemSecundaria, caption(tr("FOTO")), photoDetail()));

    // Revision history (R&D layout).
    if (tipo == u'P') {
        Band title = caption(tr("REVISÃO"), 2);
        // Starts at 24 like the memo below it, and at 2.3, the height at which caption() sets its
        // text for a top of 2.
        title.elements.push_back(label(tr("DESCRIÇÃO"), {24, 2.3, 60, Line}).bold());
        const double h = 0.1667 * MmPerInch;
        // The three rules are named and grow with DESCRITIVO; at a fixed height the column lines
        // would break off beside a long text. The band also takes the name DESCRITIVO, which
        // includes it in the memo sizing.
        Band row = band(h + 0.06 * MmPerInch, {
            vline(0, 0, h + 0.06 * MmPerInch).named(QStringLiteral("DESCRITIVORule1")).growingWith(QStringLiteral("DESCRITIVO")),
            vline(22, 0, h + 0.06 * MmPerInch).named(QStringLiteral("DESCRITIVORule2")).growingWith(QStringLiteral("DESCRITIVO")),
            vline(W, 0, h + 0.06 * MmPerInch).named(QStringLiteral("DESCRITIVORule3")).growingWith(QStringLiteral("DESCRITIVO")),
            field(QStringLiteral("NUMERO_REVISAO"), {2, 0.5, 18, Line}),
            memo(QStringLiteral("DESCRITIVO"), {24, 0.5, W - 26, h}).named(QStringLiteral("DESCRITIVO")),
        });
        row.named(s(memoBand::Revisao));
        // The rows draw just vertical rules, so this summary closes the table at the bottom.
        Band bottom = band(1, {hline(0, 0, W)});
        detail.with(section(cursor::Revisao, cursor::Revisao, title, row, bottom));
    }
    r.body.detail = detail;
    return r;
}

// Prints one product without groups. The data goes straight into the detail band from top to
// bottom, with y as the running position that the lambdas below share by reference.
ReportLayout RelatorioFichaTecnica::fiscal(const QByteArray &logo, const QString &usuario)
{
    ReportLayout r;
    r.name = QStringLiteral("ppReportFiscal");
    r.title = tr("Produtos - Fiscal");
    r.body.cursor = s(cursor::ProdutoFiscal);
    r.pageFooter = pageFooter(usuario, tr("Usuário: "), tr("Emissão:"), tr("Pag.:"));
    r.body.title = band(26, {
        picture(QStringLiteral("logo"), {0, 0, 36, 22}, logo),
        label(tr("Produtos - Fiscal"), {40, 7, 110, 8}).bold().size(13).center(),
        hline(24, 0, W, 0.4),
    });

    constexpr double c = 58; // where the values start
    Band d = band(0);
    double y = 1;
    // Moves y down by 5.2 mm after each line, so the order of the calls is the order on paper.
    const auto pair = [&](const QString &text, const char *fieldName, const QString &format = {}) {
        d.elements.push_back(label(text, {0, y, c - 2, Line}).bold());
        d.elements.push_back(field(s(fieldName), {c, y, W - c, Line}, format));
        y += Line + 1;
    };
    // Leaves y alone, so that several boxes can share a line; the caller moves on after the last
    // one. `checked` is the field value that ticks the box.
    const auto check = [&](const QString &text, const char *fieldName, double x, const QString &checked = QStringLiteral("1")) {
        d.elements.push_back(checkBox(s(fieldName), {x, y + 0.4, 3.2, 3.2}, checked));
        d.elements.push_back(label(text, {x + 4.5, y, 85, Line}));
    };
    const auto heading = [&](const QString &text) {
        y += 1.5;
        d.elements.push_back(label(text, {0, y, W, Line}).bold().underline());
        y += Line + 1.5;
    };
    pair(tr("Produto:"), "PRODUTO");
    pair(tr("Classificação Fiscal:"), "CLASSIFICACAO_FISCAL");
    pair(tr("Grupo ICMS:"), "GRUPO_ICMS");
    const char *flags[][2] = {{QT_TRANSLATE_NOOP("RelatorioFichaTecnica", "Destaca IPI Base de Cálculo Imposto"), "DESTACA_IPI_BASE_CALCULO_ICMS"},
                              {QT_TRANSLATE_NOOP("RelatorioFichaTecnica", "Substituição Tributária PIS/CONFINS"), "SUBSTITUICAO_PIS_COFINS"},
                              {QT_TRANSLATE_NOOP("RelatorioFichaTecnica", "Permite Desconto Diferença ICMS"), "DESCONTA_DIFERENCA_ICMS"},
                              {QT_TRANSLATE_NOOP("RelatorioFichaTecnica", "Substituição Tributária Retenção"), "SUBSTITUICAO_RETENCAO"},
                              {QT_TRANSLATE_NOOP("RelatorioFichaTecnica", "Papel Imune"), "PAPEL_IMUNE"},
                              {QT_TRANSLATE_NOOP("RelatorioFichaTecnica", "Comestível"), "COMESTIVEL"},
                              {QT_TRANSLATE_NOOP("RelatorioFichaTecnica", "Utiliza Pagamento de Imposto à Vista"), "UTILIZA_PAGAMENTO_ICMS"},
                              {QT_TRANSLATE_NOOP("RelatorioFichaTecnica", "Principal"), "PRINCIPAL"}};
    // Takes the flags two at a time, one at 0 and one at 96, so the table needs an even number of
    // entries and the loop bound must follow its size.
    for (int i = 0; i < 8; i += 2) {
        check(tr(flags[i][0]), flags[i][1], 0);
        check(tr(flags[i + 1][0]), flags[i + 1][1], 96);
        y += Line + 1;
    }
    pair(tr("Número RECOPI:"), "NUMERO_RECOPI");
    heading(tr("FATURAMENTO"));
    pair(tr("Descrição Faturamento:"), "DESCRICAO_FATURAMENTO");
    pair(tr("Descrição Ministério:"), "DESCRICAO_MINISTERIO");
    d.elements.push_back(label(tr("Tipo de Frete:"), {0, y, c - 2, Line}).bold());
    // Three boxes over the same field, each ticked by its own letter, so at most one of them is
    // marked.
    check(tr("Carne"), "TIPO_FRETE", c, QStringLiteral("C"));
    check(tr("Sebo"), "TIPO_FRETE", c + 30, QStringLiteral("S"));
    check(tr("Farinha"), "TIPO_FRETE", c + 60, QStringLiteral("F"));
    y += Line + 1;
    pair(tr("NBM:"), "NBM");
    pair(tr("Código INAC:"), "CODIGO_INAC");
    pair(tr("HAM:"), "HAM");
    pair(tr("Crédito Presumido:"), "CREDITO_PRESUMIDO", QStringLiteral("#,0.00;-#,0.00"));
    heading(tr("EFD"));
    pair(tr("Tipo:"), "TIPO_EFD");
    pair(tr("Gênero"), "GENERO_EFD");
    pair(tr("Classificação:"), "CLASSIFICACAO_EFD");
    pair(tr("Código EX:"), "CODIGO_EX_IPI");
    pair(tr("Código do Serviço:"), "CODIGO_LST");
    pair(tr("Alíquota ICMS:"), "ALIQUOTA_ICMS_INTERNO", QStringLiteral("0.00 %"));
    heading(tr("COMBUSTÍVEL"));
    pair(tr("Código ANP:"), "CODIGO_PRODUTO_ANP");
    pair(tr("Descrição ANP:"), "DESCRICAO_PRODUTO_ANP");
    pair(tr("Percentual de Gás Natural p/ GLP:"), "ANP_PERCENTUAL_MIXGN");
    y += 2;
    // The height is known only now that all lines are placed: 149.4 mm with the present ones. The
    // sub-report of changes starts at this same y, so lines added above push it down by
    // themselves.
    d.height = y;

    // The pending changes below the data.
    SubReport alteracoes = subReport(QStringLiteral("ppSubAlteracoes"), s(cursor::ProdutoFiscalLog), y);
    alteracoes.section.title = caption(tr("ALTERAÇÕES"));
    alteracoes.section.title.elements.push_back(label(tr("Descrição"), {0, Line + 3, 120, Line}).bold());
    alteracoes.section.title.elements.push_back(label(tr("Usuário"), {122, Line + 3, 36, Line}).bold());
    alteracoes.section.title.elements.push_back(label(tr("Data"), {160, Line + 3, 30, Line}).bold());
    // caption() gave 6.7 mm, but the column headings run from 7.2 to 11.4, so the band is raised
    // to 12.4 to hold them.
    alteracoes.section.title.height = 2 * Line + 4;
    Band row = band(Line + 0.5, {
        memo(QStringLiteral("DESCRITIVO"), {0, 0, 120, Line}).named(QStringLiteral("DESCRITIVO")),
        field(QStringLiteral("USUARIO_ALTERACAO"), {122, 0, 36, Line}),
        field(QStringLiteral("DATA_ALTERACAO"), {160, 0, 30, Line}, QStringLiteral("dd/mm/yyyy hh:nn")),
    });
    // Named apart from its memo, unlike the memoBand bands, where band and memo share one name.
    row.named(QStringLiteral("alteracaoDetalhe"));
    alteracoes.section.detail = row;
    d.with(alteracoes);
    r.body.detail = d;
    return r;
}

ReportLayout fichaTecnicaLayout(QChar tipo, const QByteArray &logo, const QString &usuario)
{
    // The letter is passed on unchecked; ficha treats an unknown one like 'C'.
    return RelatorioFichaTecnica::ficha(tipo, logo, usuario);
}

ReportLayout fichaFiscalLayout(const QByteArray &logo, const QString &usuario)
{
    return RelatorioFichaTecnica::fiscal(logo, usuario);
}

} // namespace velta::screens::documents
