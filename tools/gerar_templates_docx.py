#!/usr/bin/env python3
"""Writes the Word templates shipped with the program (resources/templates/docx).

Run it again after changing a template here:  python3 tools/gerar_templates_docx.py
The placeholder language is described in resources/templates/docx/README.md.
"""
import os
import struct
import zipfile
import zlib

PASTA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "templates", "docx")
AZUL = "1F3A5F"
CINZA = "F2F4F7"
DATA_FIXA = (2026, 1, 1, 0, 0, 0)  # the same bytes on every run

NS = ('xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" '
      'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" '
      'xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" '
      'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
      'xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"')


def png_logo():
    """A 300 x 200 grey placeholder, replaced by the company's logo."""
    largura, altura = 300, 200
    linhas = b"".join(b"\x00" + bytes([0xC8, 0xCE, 0xD6]) * largura for _ in range(altura))

    def bloco(tipo, dados):
        return struct.pack(">I", len(dados)) + tipo + dados + struct.pack(">I", zlib.crc32(tipo + dados))

    return (b"\x89PNG\r\n\x1a\n" + bloco(b"IHDR", struct.pack(">IIBBBBB", largura, altura, 8, 2, 0, 0, 0))
            + bloco(b"IDAT", zlib.compress(linhas, 9)) + bloco(b"IEND", b""))


def esc(t):
    return t.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def run(texto, negrito=False, cor=None, tamanho=None, maiusculas=False):
    props = ""
    if negrito:
        props += "<w:b/>"
    if maiusculas:
        props += "<w:caps/>"
    if cor:
        props += f'<w:color w:val="{cor}"/>'
    if tamanho:
        props += f'<w:sz w:val="{tamanho}"/><w:szCs w:val="{tamanho}"/>'
    rpr = f"<w:rPr>{props}</w:rPr>" if props else ""
    return f'<w:r>{rpr}<w:t xml:space="preserve">{esc(texto)}</w:t></w:r>'


def par(*runs, alinhamento=None, antes=0, depois=60, sombra=None):
    ppr = f'<w:spacing w:before="{antes}" w:after="{depois}"/>'
    if alinhamento:
        ppr += f'<w:jc w:val="{alinhamento}"/>'
    if sombra:
        ppr += f'<w:shd w:val="clear" w:color="auto" w:fill="{sombra}"/>'
    return f"<w:p><w:pPr>{ppr}</w:pPr>{''.join(runs)}</w:p>"


def celula(largura, *paragrafos, fundo=None, bordas=True):
    tcpr = f'<w:tcW w:w="{largura}" w:type="dxa"/>'
    if fundo:
        tcpr += f'<w:shd w:val="clear" w:color="auto" w:fill="{fundo}"/>'
    if not bordas:
        tcpr += ('<w:tcBorders><w:top w:val="nil"/><w:left w:val="nil"/><w:bottom w:val="nil"/>'
                 '<w:right w:val="nil"/></w:tcBorders>')
    tcpr += '<w:vAlign w:val="center"/>'
    return f"<w:tc><w:tcPr>{tcpr}</w:tcPr>{''.join(paragrafos) or '<w:p/>'}</w:tc>"


def tabela(larguras, linhas, bordas=True):
    grade = "".join(f'<w:gridCol w:w="{l}"/>' for l in larguras)
    cor = "D0D5DD" if bordas else "auto"
    tipo = "single" if bordas else "nil"
    tblpr = (f'<w:tblW w:w="{sum(larguras)}" w:type="dxa"/><w:tblLayout w:type="fixed"/>'
             f'<w:tblBorders><w:top w:val="{tipo}" w:sz="4" w:color="{cor}"/>'
             f'<w:bottom w:val="{tipo}" w:sz="4" w:color="{cor}"/>'
             f'<w:insideH w:val="{tipo}" w:sz="4" w:color="{cor}"/></w:tblBorders>'
             '<w:tblCellMar><w:left w:w="80" w:type="dxa"/><w:right w:w="80" w:type="dxa"/></w:tblCellMar>')
    return f"<w:tbl><w:tblPr>{tblpr}</w:tblPr><w:tblGrid>{grade}</w:tblGrid>{''.join(linhas)}</w:tbl>"


def linha(*celulas, cabecalho=False):
    trpr = "<w:trPr><w:tblHeader/></w:trPr>" if cabecalho else ""
    return f"<w:tr>{trpr}{''.join(celulas)}</w:tr>"


def logo(cx=1080000, cy=720000):
    return ('<w:r><w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0">'
            f'<wp:extent cx="{cx}" cy="{cy}"/><wp:docPr id="1" name="logo" descr="logo"/>'
            '<a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture">'
            '<pic:pic><pic:nvPicPr><pic:cNvPr id="0" name="logo.png"/><pic:cNvPicPr/></pic:nvPicPr>'
            '<pic:blipFill><a:blip r:embed="rIdLogo"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>'
            f'<pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="{cx}" cy="{cy}"/></a:xfrm>'
            '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>'
            '</wp:inline></w:drawing></w:r>')


def titulo_secao(texto):
    return par(run(texto, negrito=True, cor=AZUL, tamanho=18), antes=240, depois=80)


def rotulo_valor(rotulo, valor, largura):
    return celula(largura, par(run(rotulo, cor="6B7280", tamanho=13), depois=0),
                  par(run(valor, negrito=True, tamanho=18), depois=40), bordas=False)


def corpo_padrao():
    cabecalho = tabela([1800, 4700, 3138], [linha(
        celula(1800, par(logo()), bordas=False),
        celula(4700, par(run("{{empresa.nome}}", negrito=True, cor=AZUL, tamanho=28), depois=40),
               par(run("{{empresa.cabecalho}}", cor="6B7280", tamanho=14)), bordas=False),
        celula(3138, par(run("ORÇAMENTO", negrito=True, cor="FFFFFF", tamanho=26), alinhamento="center", depois=20),
               par(run("Nº {{orcamento.numero}}", negrito=True, cor="FFFFFF", tamanho=20), alinhamento="center",
                   depois=20),
               par(run("Data: {{orcamento.data}}", cor="FFFFFF", tamanho=14), alinhamento="center"),
               fundo=AZUL, bordas=False))], bordas=False)
    cliente = tabela([3212, 3213, 3213], [
        linha(rotulo_valor("CLIENTE", "{{orcamento.cliente}}", 6425),
              rotulo_valor("CPF / CNPJ", "{{orcamento.cnpj_cpf}}", 3213)),
        linha(rotulo_valor("CONTATO", "{{orcamento.responsavel}}", 3212),
              rotulo_valor("TELEFONE COMERCIAL", "{{orcamento.telefone_comercial}}", 3213),
              rotulo_valor("E-MAIL", "{{orcamento.email}}", 3213)),
        linha(rotulo_valor("PROJETO", "{{orcamento.projeto}}", 9638)),
    ], bordas=False)
    # The first two rows span: a cell's grid span is declared in its properties.
    cliente = cliente.replace('<w:tcW w:w="6425" w:type="dxa"/>',
                              '<w:tcW w:w="6425" w:type="dxa"/><w:gridSpan w:val="2"/>')
    cliente = cliente.replace('<w:tcW w:w="9638" w:type="dxa"/>',
                              '<w:tcW w:w="9638" w:type="dxa"/><w:gridSpan w:val="3"/>')
    larg = [700, 800, 4538, 1800, 1800]

    def cab(t, w, al="left"):
        return celula(w, par(run(t, negrito=True, cor="FFFFFF", tamanho=15), alinhamento=al, depois=0), fundo=AZUL)

    def cel(t, w, al="left", negrito=False):
        return celula(w, par(run(t, negrito=negrito, tamanho=16), alinhamento=al, depois=0))

    itens = tabela(larg, [
        linha(cab("ITEM", 700, "center"), cab("QTDE", 800, "center"), cab("DESCRIÇÃO", 4538),
              cab("VALOR UNITÁRIO", 1800, "right"), cab("VALOR TOTAL", 1800, "right"), cabecalho=True),
        linha(cel("{{item.item}}", 700, "center"), cel("{{item.qtde}}", 800, "center"),
              cel("{{item.descricao}}", 4538), cel("{{item.v_unitario}}", 1800, "right"),
              cel("{{item.total}}", 1800, "right", negrito=True)),
    ])
    totais = tabela([5838, 2000, 1800], [
        linha(celula(5838, bordas=False), celula(2000, par(run("Desconto ({{orcamento.desconto_porc}})",
                                                             cor="6B7280", tamanho=15), depois=0), bordas=False),
              celula(1800, par(run("- {{orcamento.valor_desconto}}", tamanho=16), alinhamento="right", depois=0),
                     bordas=False)),
        linha(celula(5838, bordas=False),
              celula(2000, par(run("VALOR TOTAL", negrito=True, cor="FFFFFF", tamanho=18), depois=0), fundo=AZUL),
              celula(1800, par(run("{{orcamento.valor_total}}", negrito=True, cor="FFFFFF", tamanho=20),
                               alinhamento="right", depois=0), fundo=AZUL)),
    ], bordas=False)
    condicoes = tabela([3600, 6038], [linha(
        celula(3600, par(run("{{condicao.item}}:", negrito=True, cor=AZUL, tamanho=15), depois=0)),
        celula(6038, par(run("{{condicao.valor}}", tamanho=16), depois=0)))])
    return "".join([
        cabecalho, par(depois=120),
        titulo_secao("DADOS DO CLIENTE"), cliente,
        par(depois=120), itens, par(depois=60), totais,
        titulo_secao("CONDIÇÕES COMERCIAIS"), condicoes,
        titulo_secao("COMPLEMENTOS"), par(run("{{orcamento.complementos}}", tamanho=16)),
        titulo_secao("OBSERVAÇÕES"), par(run("{{orcamento.observacao}}", tamanho=16)),
        par(run("Atenciosamente,", cor="6B7280", tamanho=16), antes=360),
        par(run("{{empresa.nome}}", negrito=True, cor=AZUL, tamanho=20)),
    ])


def corpo_simples():
    itens = tabela([900, 5138, 1800, 1800], [
        linha(*[celula(w, par(run(t, negrito=True, tamanho=16), depois=0), fundo=CINZA)
                for t, w in (("QTDE", 900), ("DESCRIÇÃO", 5138), ("UNITÁRIO", 1800), ("TOTAL", 1800))],
              cabecalho=True),
        linha(celula(900, par(run("{{item.qtde}}", tamanho=16), depois=0)),
              celula(5138, par(run("{{item.descricao}}", tamanho=16), depois=0)),
              celula(1800, par(run("{{item.v_unitario}}", tamanho=16), alinhamento="right", depois=0)),
              celula(1800, par(run("{{item.total}}", tamanho=16), alinhamento="right", depois=0))),
    ])
    return "".join([
        par(run("{{empresa.nome}}", negrito=True, tamanho=28)),
        par(run("{{empresa.cabecalho}}", cor="6B7280", tamanho=15), depois=240),
        par(run("Orçamento {{orcamento.numero}} — {{orcamento.data}}", negrito=True, tamanho=22), depois=120),
        par(run("Cliente: ", negrito=True, tamanho=18), run("{{orcamento.cliente}}", tamanho=18), depois=0),
        par(run("A/C: ", negrito=True, tamanho=18), run("{{orcamento.responsavel}}", tamanho=18), depois=240),
        itens,
        par(run("Total: {{orcamento.valor_total}}", negrito=True, tamanho=22), alinhamento="right", antes=120),
        tabela([3600, 6038], [linha(celula(3600, par(run("{{condicao.item}}", negrito=True, tamanho=16), depois=0)),
                                    celula(6038, par(run("{{condicao.valor}}", tamanho=16), depois=0)))]),
        par(run("{{orcamento.observacao}}", tamanho=16), antes=240),
    ])


RODAPE = ("<w:ftr " + NS + ">"
          + par(run("Orçamento Nº {{orcamento.numero}}  •  {{orcamento.cliente}}", cor="9CA3AF", tamanho=14),
                '<w:r><w:rPr><w:color w:val="9CA3AF"/><w:sz w:val="14"/></w:rPr><w:tab/>'
                '<w:t xml:space="preserve">Página </w:t></w:r>'
                '<w:r><w:rPr><w:color w:val="9CA3AF"/><w:sz w:val="14"/></w:rPr><w:fldChar w:fldCharType="begin"/></w:r>'
                '<w:r><w:rPr><w:color w:val="9CA3AF"/><w:sz w:val="14"/></w:rPr><w:instrText xml:space="preserve"> PAGE </w:instrText></w:r>'
                '<w:r><w:rPr><w:color w:val="9CA3AF"/><w:sz w:val="14"/></w:rPr><w:fldChar w:fldCharType="end"/></w:r>')
          .replace("<w:pPr>", '<w:pPr><w:tabs><w:tab w:val="right" w:pos="9638"/></w:tabs>', 1)
          + "</w:ftr>")

ESTILOS = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
           '<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">'
           '<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="DejaVu Sans" w:hAnsi="DejaVu Sans" '
           'w:cs="DejaVu Sans"/><w:sz w:val="18"/><w:szCs w:val="18"/><w:lang w:val="pt-BR"/></w:rPr>'
           '</w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after="60" w:line="240" w:lineRule="auto"/></w:pPr>'
           '</w:pPrDefault></w:docDefaults>'
           '<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>'
           '</w:styles>')


def documento(corpo, com_rodape):
    sect = ('<w:sectPr>' + ('<w:footerReference w:type="default" r:id="rIdRodape"/>' if com_rodape else '')
            + '<w:pgSz w:w="11906" w:h="16838"/>'
            '<w:pgMar w:top="851" w:right="1134" w:bottom="851" w:left="1134" w:header="425" w:footer="425" '
            'w:gutter="0"/></w:sectPr>')
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            f'<w:document {NS}><w:body>{corpo}{sect}</w:body></w:document>')


def escrever(nome, corpo, com_logo, com_rodape, ini):
    tipos = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
             '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
             '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
             '<Default Extension="xml" ContentType="application/xml"/>'
             + ('<Default Extension="png" ContentType="image/png"/>' if com_logo else '')
             + '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.'
             'wordprocessingml.document.main+xml"/>'
             '<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.'
             'wordprocessingml.styles+xml"/>'
             + ('<Override PartName="/word/footer1.xml" ContentType="application/vnd.openxmlformats-officedocument.'
                'wordprocessingml.footer+xml"/>' if com_rodape else '')
             + '</Types>')
    rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
            'officeDocument" Target="word/document.xml"/></Relationships>')
    doc_rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                '<Relationship Id="rIdEstilos" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                'relationships/styles" Target="styles.xml"/>'
                + ('<Relationship Id="rIdLogo" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                   'relationships/image" Target="media/logo.png"/>' if com_logo else '')
                + ('<Relationship Id="rIdRodape" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                   'relationships/footer" Target="footer1.xml"/>' if com_rodape else '')
                + '</Relationships>')
    partes = [("[Content_Types].xml", tipos), ("_rels/.rels", rels), ("word/document.xml", documento(corpo, com_rodape)),
              ("word/styles.xml", ESTILOS), ("word/_rels/document.xml.rels", doc_rels)]
    if com_rodape:
        partes.append(("word/footer1.xml", '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>' + RODAPE))
    with zipfile.ZipFile(os.path.join(PASTA, nome + ".docx"), "w", zipfile.ZIP_DEFLATED) as z:
        for caminho, texto in partes:
            z.writestr(zipfile.ZipInfo(caminho, DATA_FIXA), texto.encode("utf-8"), zipfile.ZIP_DEFLATED)
        if com_logo:
            z.writestr(zipfile.ZipInfo("word/media/logo.png", DATA_FIXA), png_logo(), zipfile.ZIP_DEFLATED)
    with open(os.path.join(PASTA, nome + ".ini"), "w", encoding="utf-8", newline="\r\n") as f:
        f.write("[info]\n" + "".join(f"{k}={v}\n" for k, v in ini))


def main():
    os.makedirs(PASTA, exist_ok=True)
    escrever("default", corpo_padrao(), True, True,
             [("descricao", "Modelo padrão: logotipo, dados do cliente, itens, totais e condições comerciais, "
                            "como o orçamento em PDF"),
              ("capa", 0), ("desconto", 1), ("observacao", 1), ("complementos", 1)])
    escrever("simples", corpo_simples(), False, False,
             [("descricao", "Modelo simples, sem logotipo: itens, total e condições comerciais"),
              ("capa", 0), ("desconto", 0), ("observacao", 1), ("complementos", 0)])


if __name__ == "__main__":
    main()
