-- Common A4 label stocks, ready for the circuit labels; a model of the same size and columns
-- already there (a file brought up to date) is not added twice.
INSERT INTO tb_Etiqueta (descricaoEtiqueta, modoImpressao, qtdeColunas, largura, altura)
SELECT m.descricao, m.modo, m.colunas, m.largura, m.altura FROM (
    SELECT 'Etiqueta A4 pequena' AS descricao, 'R' AS modo, 5 AS colunas, 38 AS largura, 21 AS altura, 1 AS ordem
    UNION ALL SELECT 'Etiqueta A4 pequena', 'P', 7, 38, 21, 2
    UNION ALL SELECT 'Etiqueta A4 média', 'R', 3, 64, 34, 3
    UNION ALL SELECT 'Etiqueta A4 grande', 'R', 2, 100, 50, 4
) m
WHERE NOT EXISTS (SELECT 1 FROM tb_Etiqueta e WHERE e.modoImpressao = m.modo AND e.qtdeColunas = m.colunas
                  AND e.largura = m.largura AND e.altura = m.altura)
ORDER BY m.ordem;
