#pragma once
// The technical sheet of products (one page set per product, in four layouts) and the
// fiscal sheet of one product, declared with the report builder.

#include "framework/report/ReportLayout.h"

#include <QByteArray>
#include <QChar>
#include <QString>

namespace velta::screens::documents {

// Cursors the technical sheet reads. Q_Produto is the product being printed (the main
// cursor's current row); the lists hold the rows of that product.
namespace cursor {
inline constexpr const char *ProdutoPrincipal = "Q_ProdutoPrincipal";
inline constexpr const char *Produto = "Q_Produto";
inline constexpr const char *DescricaoIdiomas = "Q_DescricaoIdiomas";
inline constexpr const char *PadraoQualidade = "Q_PadraoQualidade";
inline constexpr const char *PadraoMicrobiologico = "Q_PadraoMicrobiologico";
inline constexpr const char *InformacaoNutricional = "Q_InformacaoNutricional";
inline constexpr const char *ImagensProduto = "Q_ImagensProduto";
inline constexpr const char *ImagensEmbalagemPrimaria = "Q_ImagensEmbalagemPrimaria";
inline constexpr const char *ImagensEmbalagemSecundaria = "Q_ImagensEmbalagemSecundaria";
inline constexpr const char *EmbalagemPrimaria = "Q_EmbalagemPrimaria";
inline constexpr const char *EmbalagemSecundaria = "Q_EmbalagemSecundaria";
inline constexpr const char *Revisao = "Q_Revisao";
inline constexpr const char *ProdutoFiscal = "Q_ProdutoFiscal";
inline constexpr const char *ProdutoFiscalLog = "Q_ProdutoFiscalLog";
} // namespace cursor

// Bands whose memo is sized before printing (a hook of the screen): each holds the memo
// named like the band with its frame "<band>Frame".
namespace memoBand {
inline constexpr const char *Caracteristica = "CARACTERISTICA_PRODUTO";
inline constexpr const char *EmbalagemPrimaria = "DESCRITIVO_EMBALAGEM_PRIMARIA";
inline constexpr const char *EmbalagemSecundaria = "DESCRITIVO_EMB_SECUNDARIA";
inline constexpr const char *Revisao = "DESCRITIVO";
} // namespace memoBand
// Bands of the primary packaging photos (hidden with the primary packaging description).
inline constexpr const char *FotosEmbalagemPrimariaTitulo = "fotosEmbalagemPrimariaTitulo";
inline constexpr const char *FotosEmbalagemPrimariaDetalhe = "fotosEmbalagemPrimariaDetalhe";

// Height in inches of a memo holding `text`: each line (split at line breaks) takes
// ceiling(characters / 150) printed lines of 0.1667 in.
double alturaMemo(const QString &text);

// Image format of a picture by its file name's extension, compared in upper case: "BMP",
// "GIF", "ICO", "JPEG" (".JPEG" and ".JPG"), "PNG"; empty for anything else (a metafile).
QString formatoImagem(const QString &nomeArquivo);

// The technical sheet in layout `tipo` ('C' commercial, 'E' export, 'F' factory, 'P'
// research and development). logo: the company's picture (empty: none); usuario: the
// database user printed in the page footer.
framework::report::ReportLayout fichaTecnicaLayout(QChar tipo, const QByteArray &logo, const QString &usuario);

// The fiscal sheet of one product with its pending changes.
framework::report::ReportLayout fichaFiscalLayout(const QByteArray &logo, const QString &usuario);

} // namespace velta::screens::documents
