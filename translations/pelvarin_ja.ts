<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ja">
<context>
    <name>frmAbout</name>
    <message>
        <source>Pelvarin 開発チーム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAddUnit</name>
    <message>
        <source>単位の追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登録する単位グループ : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新規単位名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>既存単位との関係</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 &quot;新規単位&quot; あたり</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAddUnitGroup</name>
    <message>
        <source>新規単位グループの作成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グループの追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新規単位グループ名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位の登録</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>・新しいグループに登録する単位を二つ入力してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 &quot;単位A&quot;あたりの &quot;単位B&quot; の値を入力してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmBatchAdd</name>
    <message>
        <source>単位の一括登録</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登録する単位グループ : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>既存単位との関係( 1 &quot;新規単位&quot; あたり)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新規単位名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>既存単位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新規単位 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 &quot;新規単位&quot; =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEditUnitFile</name>
    <message>
        <source>単位変換データの編集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位の編集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位グループ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登録されている単位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グループの追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グループの削除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位の追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位の削除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルからの
インポート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルへの
エクスポート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現在の状態を
ファイルに保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グループの結合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位の一括登録</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グループ名の変更</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位名の変更</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>ファイルへのエクスポート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位グループのエクスポート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エクスポートする単位グループを選択してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全て選択</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全て解除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エクスポート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmGroupCombine</name>
    <message>
        <source>単位グループの結合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結合してできる新規単位グループのグループ名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結合する単位グループの選択</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位グループA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位グループB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>代表単位(単位A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>代表単位(単位B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>代表単位の関係</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 &quot;単位A&quot;あたりの &quot;単位B&quot; の値を入力してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMainForm</name>
    <message>
        <source>Pelvarin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位グループ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位の変換</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換条件入力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換前の単位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換後の単位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換結果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位変換データの編集(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ミニウィンドウ(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了(&amp;Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入れ替え(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結果をコピー(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位の検索(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全単位の一覧(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データの整合性チェック(&amp;K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>常に手前に表示(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMiniMainForm</name>
    <message>
        <source>Pelvarin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmNameChange</name>
    <message>
        <source>の変更</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元の名前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変更</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelvarin</name>
    <message>
        <source>これ以上単位は削除できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ここでエラー3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GroupName is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プログラムのフォルダ名を扱えません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelvarin は既に起動しています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルのフォーマットが不正です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルを開けませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換前の数値には数値を入れてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換結果が数値の範囲を超えました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位グループが見つかりません: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位グループ %1 に単位 %2 がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>これ以上単位グループは追加できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位グループ名が不正です<byte value="xd"/>
単位グループ名にカンマ(,)は使用できません<byte value="xd"/>
単位グループ名は%1文字までです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位名が不正です<byte value="xd"/>
単位名にカンマ(,)は使用できません<byte value="xd"/>
単位名は%1文字までです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位グループ名又は単位名が不正です<byte value="xd"/>
単位グループ名・単位名にカンマ(,)は使用できません<byte value="xd"/>
単位グループ名は%1文字、単位名は%2文字までです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>値を入力するところには0以外の数値を入れてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>換算値が数値の範囲を超えるため登録できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位の検索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位名・単位グループ名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>見つかった単位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全単位の一覧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全単位の値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データの整合性チェック</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>矛盾する換算値 (グループ / 単位 / 比べた2つの値)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題はありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位グループ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換前の単位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換後の単位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>これ以上単位は追加できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位グループ数が1つでは結合できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位グループはこれ以上削除できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 単位グループ名 : %1  登録単位数 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> この単位グループを削除しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 現在選択されている単位を削除してよろしいですか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き込みが完了しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存せずに終了しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データファイルが他のプログラムによって変更されています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上書きしますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データファイルに書き込めませんでした: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データファイルが他のプログラムによって変更されているため、書き込みませんでした: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データファイルが見つかりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>標準の単位データで作成しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全ての項目を入力してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登録する単位グループ : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新規単位%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力ミスがあります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>追加する単位を入力してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位数が%1を超えるので最初の%2個だけ登録します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1個の新規単位を登録しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>両グループに登録されている単位の合計が%1個を超えるので<byte value="xd"/>
単位グループBの単位は一部登録されません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位グループ名の変更</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位名の変更</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位グループ (登録数：%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登録単位 (登録数：%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全てのファイル (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以下の単位グループが読み込まれました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 登録しますか ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 合計 %1 個のグループをインポートしました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルへのエクスポート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルへの書き込みが完了しました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1のﾊﾞｰｼﾞｮﾝ情報</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>はい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この Qt には code page 932 (windows-31j) の変換器がありません。ICU 対応の Qt が必要です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この Windows には code page 932 の変換表がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メインウィンドウに戻る</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登録単位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登録数：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 &quot;新規単位&quot; あたりの値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>既存単位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位Aの数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新規単位%1 の値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新規単位%1 の既存単位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (グループ %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (単位 %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル名を扱えません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位 %1 を含む単位グループがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位 %1 と %2 を両方含む単位グループがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一致する単位がありません: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み込みエラーが発生しました: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 行目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力に書き込めませんでした: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pelvarin-convert %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使い方:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位データファイル (既定: --where が示すファイル)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この単位グループで変換する (既定: FROM と TO を両方含む最初の単位グループ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>換算値の矛盾 (対角が 1 でない、往復の積が 1 でない、3 単位の積が合わない)
を「グループ&lt;TAB&gt;単位&lt;TAB&gt;単位[&lt;TAB&gt;単位]&lt;TAB&gt;値&lt;TAB&gt;値」で表示する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--check の許容誤差 (正の数値、既定: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位グループごとに、グループ名と単位名をタブで区切って表示する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>その単位グループの行をデータファイルにあるとおりに表示する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使う単位データファイルのパスと、それを選んだ規則をタブで区切って表示する
(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>これより後の引数はオプションとして扱わない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この説明を表示する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョンを表示する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>例:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了コード:
  0  成功 (変換・一覧・検索ができた、--check で問題がなかった)
  1  データファイルがない・読めない・不正、出力に書き込めなかった、
     またはプログラムのフォルダ名を扱えない
  2  引数の誤り、見つからない単位グループ・単位、数値でない値、範囲を超えた結果、
     --search で一致する単位がない
  3  --check で矛盾が見つかった
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>そのようなファイルやディレクトリはありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アクセスが拒否されました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディレクトリです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み込み専用のファイルシステムです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>デバイスに空き領域がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル名が長すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リンクが多すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルは別のプログラムが使用中です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き込むデータを用意できませんでした</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み込み中にファイルが変更されました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (元の内容に戻せませんでした: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダを作成できませんでした: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組み込みの単位データがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み込みエラーが発生しました<byte value="xd"/>
%1<byte value="xd"/>
(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ロックファイルを作成できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データファイルの %1 行目から後ろは、1 行目の単位グループ数を超えるため読まれていません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VALUE を UNIT の単位グループのすべての単位に変換して 1 行ずつ表示し、
続けてグループが持つ単位の組の複合表記 (3尺3寸、5 ft 10.87 in、1時間30分) を
1 行ずつ表示する (既定のグループ: UNIT を含む最初の単位グループ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEXT を名前に含む単位 (グループ名に含むときはそのグループの全単位) を
「グループ名&lt;TAB&gt;単位名」で表示する (全角・半角、大文字・小文字、
カタカナ・ひらがなを区別しない。単位は読みでも見つかる: つぼ で 坪)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 のアイコン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不明なオプションです: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換前の数値が大きすぎます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換前の数値が小さすぎます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>シンボリックリンクの階層が多すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データファイルに書き込めませんでした。<byte value="xd"/>
%1<byte value="xd"/>
(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルに書き込めませんでした。<byte value="xd"/>
%1<byte value="xd"/>
(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VALUE を単位 FROM から単位 TO に変換し、変換結果の行を表示します。
VALUE は数値の直後に 万・億・兆 を付けてもよく (1.5万、-3万)、全角の数字も使えます。
VALUE は式でもよく、+ - * / (＋ － × ÷ ＊ ／) と括弧 ( ) （ ） で書けます
(1/3、2×3万、-(1.2+0.8)/2)。* と / が + と - より先、同じ順位は左から計算し、
答えは正確な値から最後に 1 回だけ丸めます。式は %1 文字まで、括弧の重なりは %2 段まで。
-- で始まる引数は値ではなくオプションです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換結果の行ごとに、1万以上 10^20 未満の答えを 万・億・兆・京 で読んだ行
(読み: 1億2345万6789.5) を続けて表示する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（%1 文字目）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 で割ることはできません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>式が長すぎます。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
