import Kavo

PairEnvironment { between: "icon/star" }
