#pragma once

// A budget as the budget editor hands it to the report, for tests and the benchmark.

#include "core/dtmPrincipal.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>

using TipoCampoRel = ReportDataset::FieldType;

// A small logo drawn on the spot (no picture files in the repository for tests).
inline QString CriarLogoExemplo(const QString &pasta)
{
    QDir().mkpath(pasta);
    QImage img(480, 220, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1F, 0x3A, 0x5F));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(10, 30, 160, 160), 24, 24);
    p.setBrush(QColor(0xE0, 0x9B, 0x2D));
    const QPointF raio[] = {{100, 45}, {55, 120}, {92, 120}, {75, 175}, {130, 95}, {95, 95}};
    p.drawPolygon(raio, 6);
    p.setPen(QColor(0x1F, 0x3A, 0x5F));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(50);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QPointF(188, 110), QStringLiteral("CORVANE"));
    f.setPixelSize(27);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QPointF(194, 152), QStringLiteral("painéis elétricos"));
    p.end();
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("logo.png"));
    img.save(arquivo);
    return arquivo;
}

// Fields as the budget report defines them; linhasItens extra generated lines after the fixture.
inline void PreencherOrcamentoExemplo(TdtmPrincipal &dtm, int linhasExtras = 0)
{
    ReportDataset &o = dtm.VTOrcamento;
    o.clear();
    o.addField(QStringLiteral("N_ORCAMENTO"), TipoCampoRel::Text, 30);
    o.addField(QStringLiteral("DATA_ORCAMENTO"), TipoCampoRel::Text, 30);
    o.addField(QStringLiteral("CLIENTE"), TipoCampoRel::Text, 255);
    o.addField(QStringLiteral("CPF_CNPJ"), TipoCampoRel::Text, 50);
    o.addField(QStringLiteral("CONTATO_RESP"), TipoCampoRel::Text, 255);
    o.addField(QStringLiteral("TEL_COMERCIAL"), TipoCampoRel::Text, 50);
    o.addField(QStringLiteral("EMAIL"), TipoCampoRel::Text, 255);
    o.addField(QStringLiteral("PROJETO"), TipoCampoRel::Text, 255);
    o.addField(QStringLiteral("PORC_DESC"), TipoCampoRel::Float);
    o.addField(QStringLiteral("SUBTOTAL"), TipoCampoRel::Float);
    o.addField(QStringLiteral("DESCONTO"), TipoCampoRel::Float);
    o.addField(QStringLiteral("TOTAL"), TipoCampoRel::Float);
    o.addField(QStringLiteral("OBSERVACAO"), TipoCampoRel::Memo);
    o.addField(QStringLiteral("COMPLEMENTO"), TipoCampoRel::Memo);

    ReportDataset &i = dtm.VTOrcamentoItens;
    i.clear();
    i.addField(QStringLiteral("ITEM"), TipoCampoRel::Integer);
    i.addField(QStringLiteral("QTDE"), TipoCampoRel::Integer);
    i.addField(QStringLiteral("DESCRICAO"), TipoCampoRel::Text, 255);
    i.addField(QStringLiteral("V_UNITARIO"), TipoCampoRel::Float);
    i.addField(QStringLiteral("V_TOTAL"), TipoCampoRel::Float);
    const QList<QPair<QString, double>> linhas = {
        {QStringLiteral("Quadro de distribuição geral QDG-01, 24 circuitos, barramento trifásico 100 A, grau de "
                        "proteção IP54, pintura epóxi RAL 7032"),
         1234.50},
        {QStringLiteral("Disjuntor tripolar 63 A, curva C, 10 kA"), 189.90},
        {QStringLiteral("Disjuntor monopolar 20 A, curva C"), 14.75},
        {QStringLiteral("Dispositivo de proteção contra surtos (DPS) 275 V, 20 kA"), 98.40},
        {QStringLiteral("Montagem, fiação, identificação de circuitos e ensaios elétricos"), 850.00},
    };
    const int qtdes[] = {1, 2, 12, 4, 1};
    double subtotal = 0;
    int n = 0;
    auto linha = [&](int qtde, const QString &desc, double unit) {
        i.appendRow({++n, qtde, desc, unit, qtde * unit});
        subtotal += qtde * unit;
    };
    for (int k = 0; k < linhas.size(); ++k)
        linha(qtdes[k], linhas.at(k).first, linhas.at(k).second);
    for (int k = 0; k < linhasExtras; ++k)
        linha(1 + k % 7,
              QStringLiteral("Borne de passagem %1 mm², cinza, trilho DIN — posição %2")
                  .arg(QString::number(2.5 + k % 4).replace(QLatin1Char('.'), QLatin1Char(',')))
                  .arg(k + 1),
              3.25 + k % 11);

    const double desconto = subtotal * 5 / 100;
    o.appendRow({QStringLiteral("2412-57 (RV-1)"), QStringLiteral("12/12/2026"),
                 QStringLiteral("Indústria Metalúrgica São João Ltda."), QStringLiteral("12.345.678/0001-95"),
                 QStringLiteral("José Antônio d'Ávila"), QStringLiteral("(11) 3456-7890"),
                 QStringLiteral("jose.avila@saojoao.ind.br"), QStringLiteral("Ampliação da subestação — Galpão 3"), 5.0,
                 subtotal, desconto, subtotal - desconto,
                 QStringLiteral("Valores em reais, com impostos inclusos.\nNão inclui instalação em campo."),
                 QStringLiteral("Quadro QDG-01:\n- barramento de cobre eletrolítico 3F+N+T;\n- porta com fecho "
                                "cremona e visor em policarbonato.")});

    ReportDataset &c = dtm.VTOrcamentoCondComercial;
    c.clear();
    c.addField(QStringLiteral("PROPRIEDADE"), TipoCampoRel::Text, 255);
    c.addField(QStringLiteral("VALOR"), TipoCampoRel::Text, 255);
    c.appendRow({QStringLiteral("PRAZO DE ENTREGA:"), QStringLiteral("30 dias úteis após aprovação do projeto")});
    c.appendRow({QStringLiteral("TRANSPORTE:"), QStringLiteral("Por conta do cliente (FOB Campinas/SP)")});
    c.appendRow({QStringLiteral("CONDIÇÕES DE PAGAMENTO:"), QStringLiteral("40% na aprovação e 60% na entrega")});
    c.appendRow({QStringLiteral("RESPONSÁVEL:"), QStringLiteral("Marcos Vinícius Prado")});
    c.appendRow({QStringLiteral("VENDEDOR:"), QStringLiteral("Ana Paula Conceição")});
    c.appendRow({QStringLiteral("GARANTIA:"), QStringLiteral("12 meses contra defeitos de fabricação")});
    c.appendRow({QStringLiteral("VALIDADE ORÇAMENTO:"), QStringLiteral("15 DIAS UTÉIS")});
}

// The budget variables as the budget editor sets them (texts quoted as report expressions).
inline void DefinirVariaveisOrcamento(Report &r, const QString &logo, bool capa = false, const QString &carta = {})
{
    auto citar = [](QString s) -> QString {
        return QStringLiteral("'") + s.replace(QLatin1Char('\''), QLatin1String("''")) + QStringLiteral("'");
    };
    r.setVariable(QStringLiteral("RTF_APRESENTACAO"), citar(carta));
    r.setVariable(QStringLiteral("INCLUIR_CARTA"), !carta.isEmpty());
    r.setVariable(QStringLiteral("INCLUIR_CAPA"), capa);
    r.setVariable(QStringLiteral("IMG_LOGO"), citar(logo));
    r.setVariable(QStringLiteral("NOME_MONTADORA"), citar(QStringLiteral("Corvane Painéis Elétricos Ltda.")));
    r.setVariable(QStringLiteral("INFO_MONTADORA"),
                  QStringLiteral("Rua das Indústrias, 1200 — Distrito Industrial — Campinas/SP — CEP 13054-000\n"
                                 "CNPJ 98.765.432/0001-10 • (19) 3232-4545 • contato@corvane.com.br"));
}

// Text of a PDF (or of one page), as pdftotext reads it.
inline QString TextoPdf(const QString &arquivo, int pagina = 0)
{
    QStringList args {QStringLiteral("-layout")};
    if (pagina > 0)
        args << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l") << QString::number(pagina);
    args << arquivo << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int PaginasPdf(const QString &arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {arquivo});
    p.waitForFinished(60000);
    for (const QString &l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1String("Pages:")))
            return l.mid(6).trimmed().toInt();
    return -1;
}
