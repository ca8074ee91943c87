/*
 * Describes the product category table to the ORM, including the products and services that refer
 * to it.
 */
#include "registries/uCategoria.h"

KVORM_REGISTRAR_ENTIDADE(TCategoria)

const TEntidade &TCategoria::Definicao()
{
    // The description is held to 80 characters. A column left out here, such as tipoSistema, has
    // no member to carry its value.
    static const TEntidade d = TEntidade::Classe<TCategoria>(QStringLiteral("TCategoria"))
                                   .Tabela(QStringLiteral("tb_Categoria"), QStringLiteral("ID"))
                                   .Relacionamento(QStringLiteral("tb_Prod_Servico"), QStringLiteral("categoriaID"))
                                   .Campo(QStringLiteral("ID"), &TCategoria::ID, QStringLiteral("ID"))
                                   .Campo(QStringLiteral("DescricaoCategoria"), &TCategoria::DescricaoCategoria,
                                          QStringLiteral("descricaoCategoria"))
                                   .Tamanho(80);
    return d;
}
