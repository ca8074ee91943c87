#pragma once

// Products, their manufacturers and suppliers, and picture files made for the product tests.

#include "core/uFuncoesSistema.h"
#include "platform/Database.h"
#include "registries/uFabricante.h"
#include "registries/uFornecedor.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/OrcamentoTeste.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

// Seeded rows: unit 1 "UNIDADE (UN)", category 3 "CABOS E CONDUTORES".
inline constexpr int UnidadeUN = 1;
inline constexpr int CategoriaCabos = 3;

// A manufacturer or supplier (legal person) stored through its entity; answers its id.
inline int GravarPapelTeste(bool fabricante, const QString &nome, bool ativo = true)
{
    std::unique_ptr<TPessoaJuridica> p;
    if (fabricante)
        p = std::make_unique<TFabricantePJ>();
    else
        p = std::make_unique<TFornecedorPJ>();
    p->Nome = nome;
    p->Ativo = ativo;
    if (!p->Salvar(false))
        qFatal("pessoa de teste não gravada");
    return ValorSQL(QStringLiteral("SELECT MAX(ID) FROM tb_Pessoa")).toInt();
}

// A picture file of that size and format ("PNG", "JPG", "BMP"), one colour.
inline QString CriarImagemTeste(const QString &arquivo, int largura, int altura, const char *formato = "PNG",
                                const QColor &cor = QColor(200, 40, 40))
{
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(cor);
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    if (!img.save(arquivo, formato))
        qFatal("imagem de teste não gravada");
    return arquivo;
}

// The product-image folder's file of a reference.
inline QString ArquivoImagemTeste(const QString &referencia)
{
    return DiretorioSistema(dsImgProdutos) + referencia + QStringLiteral(".png");
}

// A product with a picture file of its own in the folder; answers its id.
inline int GravarProdutoComImagemTeste(const QString &codigo, const QString &nome, const QString &referencia,
                                       const QString &tags = QString())
{
    const int id = GravarProdutoTeste(codigo, nome, 10, UnidadeUN, -1, 0, false, tags);
    Statement st(Database::named(QStringLiteral("BD")),
                 QStringLiteral("UPDATE tb_Prod_Servico SET imgReferencia = :REF, categoriaID = :CAT WHERE ID = :ID"));
    st.bind(QStringLiteral("REF"), referencia)
        .bind(QStringLiteral("CAT"), CategoriaCabos)
        .bind(QStringLiteral("ID"), id);
    st.exec();
    if (!referencia.isEmpty() && !QFile::exists(ArquivoImagemTeste(referencia)))
        CriarImagemTeste(ArquivoImagemTeste(referencia), 64, 64);
    return id;
}
